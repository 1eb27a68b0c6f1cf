/*
 * Holds a tile map as a tree of nodes: the map's children are layers, and a layer's children are
 * tile sprites. TileMap::create() has a TmxReader fill the map, and the reader adds a tile for
 * each cell that has something to show.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TmxReader.h"

namespace eng {

bool MapObject::flag(const std::string& property) const {
    const auto found = properties.find(property);
    return found != properties.end() && (found->second == "true" || found->second == "1");
}

TileLayer::TileLayer(int columns, int rows, Size tileSize)
    : _columns(columns), _rows(rows), _tileSize(tileSize), _tiles(static_cast<size_t>(columns * rows)) {
    setSize({tileSize.width * float(columns), tileSize.height * float(rows)});
}

Sprite* TileLayer::tileAt(int column, int row) const {
    if (column < 0 || column >= _columns || row < 0 || row >= _rows) return nullptr;
    return _tiles[row * _columns + column];
}

// Needs a cell inside the grid, whereas tileAt() takes any.
void TileLayer::addTile(int column, int row, const Ref<Sprite>& tile) {
    tile->setAnchor(anchor::BottomLeft);
    // Rows count downwards but y goes up: in a layer of 10 rows, row 0 stands 9 tiles high and row
    // 9 at 0.
    tile->setPosition(Vec2(column, _rows - 1 - row) * _tileSize.vec());
    _tiles[row * _columns + column] = addChild(tile);
}

Ref<TileMap> TileMap::create(const std::string& file) {
    if (const auto text = files::read(file)) {
        if (auto map = TmxReader(file).read(*text)) return map;
        reportMissing(file, "not an orthogonal map with CSV layers");
    }
    return make<TileMap>();
}

const std::vector<MapObject>& TileMap::objects(const std::string& group) const {
    // Shared by all failed lookups, so that the returned reference outlives the call.
    static const std::vector<MapObject> none;
    const auto found = _groups.find(group);
    return found == _groups.end() ? none : found->second;
}

}  // namespace eng
