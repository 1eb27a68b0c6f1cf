#pragma once

#include <filesystem>
#include <pugixml.hpp>

#include "engine/tilemap/TileMap.h"

namespace eng {

// Builds a TileMap from the text of a TMX file.
class TmxReader {
public:
    explicit TmxReader(const std::string& file) : _file(file) {}

    // Null when the text is not a map that we can show.
    Ref<TileMap> read(const std::string& text);

private:
    struct TileKind {
        Picture picture;
        Size size;
    };

    Picture pictureOf(pugi::xml_node image) const;
    void readTileSet(pugi::xml_node set);
    Ref<TileLayer> readLayer(pugi::xml_node element) const;
    Ref<Sprite> makeTile(uint32_t cell) const;
    MapObject readObject(pugi::xml_node element) const;

    std::filesystem::path _file;
    Ref<TileMap> _map = make<TileMap>();
    std::map<uint32_t, TileKind> _kinds;
};

}  // namespace eng
