#pragma once

#include <map>

#include "engine/scene/Sprite.h"

namespace eng {

using MapProperties = std::map<std::string, std::string>;

// An entry of a map's object group.
struct MapObject {
    std::string name;
    Rect rect;  // in the map's space, origin bottom left
    MapProperties properties;

    bool flag(const std::string& property) const;
};

// A grid of tiles. Rows count from the top, as in the file.
class TileLayer : public Node {
public:
    TileLayer(int columns, int rows, Size tileSize);

    // Anchored at its bottom left corner; tint it with setColor(). Null for an empty cell and outside the grid.
    Sprite* tileAt(int column, int row) const;
    void addTile(int column, int row, const Ref<Sprite>& tile);

private:
    int _columns;
    int _rows;
    Size _tileSize;
    std::vector<Weak<Sprite>> _tiles;
};

// An orthogonal TMX map, one point to each of the file's pixels. Its layers are its children, from z order 0 up.
class TileMap : public Node {
public:
    // One that is missing or broken is reported, and gives a map without cells.
    static Ref<TileMap> create(const std::string& file);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    Size tileSize() const { return _tileSize; }
    const MapProperties& properties() const { return _properties; }

    // Null when the map has none of that name.
    TileLayer* layer(const std::string& name) { return findNamed<TileLayer>(name); }
    // Empty when the map has no such group.
    const std::vector<MapObject>& objects(const std::string& group) const;

private:
    friend class TmxReader;

    int _columns = 0;
    int _rows = 0;
    Size _tileSize;
    MapProperties _properties;
    std::map<std::string, std::vector<MapObject>> _groups;
};

}  // namespace eng
