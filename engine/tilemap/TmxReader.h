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
    // A tile set that is one picture cut into a grid. Its tiles are made as cells use them, so that a set costs no
    // more than its line of the file, whatever number of tiles it claims.
    struct TileGrid {
        Picture whole;
        int columns = 0, rows = 0;
        uint32_t count = 0;
        Size cell;  // of the picture, in points
        Size tile;  // as drawn
    };

    Picture pictureOf(pugi::xml_node image) const;
    void readTileSet(pugi::xml_node set);
    Ref<TileLayer> readLayer(pugi::xml_node element);
    const TileKind* kindOf(uint32_t id);
    Ref<Sprite> makeTile(uint32_t cell);
    MapObject readObject(pugi::xml_node element) const;

    std::filesystem::path _file;
    Ref<TileMap> _map = make<TileMap>();
    std::map<uint32_t, TileKind> _kinds;   // tiles of their own pictures, and those of grids that cells use
    std::map<uint32_t, TileGrid> _grids;  // by the id of their first tile
};

}  // namespace eng
