/*
 * Turns the XML of a TMX file into a TileMap. read() checks the header and sets the map's measures
 * first, since layers and objects are placed by them, then reads the tile sets, the layers and the
 * object groups. A layer's cells go through makeTile() to kindOf(), which finds a tile's picture
 * by its id among the sets read before. A null from read() or readLayer() gives up the whole map,
 * while a single unknown tile only leaves its cell empty.
 */
#include "engine/tilemap/TmxReader.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace eng {
namespace {

// Holds for maps and for tile sets, so columns * rows is at most 65,536 and fits an int.
constexpr int LongestSide = 256;  // in tiles
// A cell keeps its flips in the top bits, above the id: 0x80000005 is tile 5 flipped in x. The
// mask drops all four top bits, though only two of them are acted on.
constexpr uint32_t FlippedX = 0x8000'0000, FlippedY = 0x4000'0000, TileIdBits = 0x0fff'ffff;

Size sizeOf(pugi::xml_node element, const std::string& prefix = {}) {
    return {element.attribute((prefix + "width").c_str()).as_float(),
            element.attribute((prefix + "height").c_str()).as_float()};
}

MapProperties propertiesOf(pugi::xml_node element) {
    MapProperties properties;
    for (const auto property : element.child("properties").children("property")) {
        properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    return properties;
}

// A NaN fails both comparisons, so it is refused as well.
bool isUsableCount(float tiles) { return tiles >= 1 && tiles <= LongestSide; }

}  // namespace

Ref<TileMap> TmxReader::read(const std::string& text) {
    pugi::xml_document document;
    if (!xml::parse(document, text)) return nullptr;
    const auto root = document.child("map");
    const Size cells = sizeOf(root), tile = sizeOf(root, "tile");
    if (std::string_view(root.attribute("orientation").value()) != "orthogonal" || !isUsableCount(cells.width) ||
        !isUsableCount(cells.height) || !(tile.width >= 1 && tile.height >= 1)) {
        return nullptr;
    }
    _map->_columns = static_cast<int>(cells.width);
    _map->_rows = static_cast<int>(cells.height);
    _map->_tileSize = tile;
    _map->setSize({cells.width * tile.width, cells.height * tile.height});
    _map->setName(_file);
    _map->_properties = propertiesOf(root);

    for (const auto set : root.children("tileset")) readTileSet(set);
    int zOrder = 0;
    for (const auto element : root.children("layer")) {
        if (!_map->addChild(readLayer(element), zOrder++)) return nullptr;
    }
    for (const auto group : root.children("objectgroup")) {
        // The entry is made even for a group without objects, and groups of the same name are
        // merged into one.
        auto& objects = _map->_groups[group.attribute("name").value()];
        for (const auto element : group.children("object")) objects.push_back(readObject(element));
    }
    return _map;
}

// A file beside the map, else a frame of that name.
Picture TmxReader::pictureOf(pugi::xml_node image) const {
    const std::string source = image.attribute("source").value();
    const std::string beside = (_file.parent_path() / source).lexically_normal();
    return pictures::get(pictures::exists(beside) ? beside : source);
}

// A set can give its tiles pictures of their own, be one picture cut into a grid, or both; the
// first kind goes to _kinds at once, the second waits in _grids.
void TmxReader::readTileSet(pugi::xml_node set) {
    const uint32_t firstId = set.attribute("firstgid").as_uint();
    for (const auto tile : set.children("tile")) {
        if (const auto image = tile.child("image")) {
            _kinds[firstId + tile.attribute("id").as_uint()] = {pictureOf(image), sizeOf(image)};
        }
    }

    const auto image = set.child("image");
    const Size tile = sizeOf(set, "tile");
    // An image of 128 by 64 with tiles of 32 by 32 makes a grid of 4 by 2. Without an image, or
    // with tiles of no size, the result is 0, infinite or NaN, and the next line ends the reading.
    const Vec2 grid = glm::floor(sizeOf(image).vec() / tile.vec());
    if (!isUsableCount(grid.x) || !isUsableCount(grid.y)) return;
    const Picture whole = pictureOf(image);
    const auto columns = static_cast<int>(grid.x), rows = static_cast<int>(grid.y);
    const uint32_t cells = static_cast<uint32_t>(columns * rows);
    // The count is held to the grid's cells, so that no id leads outside the picture. The cell is
    // measured on the loaded picture, not taken from the file, so a picture of another resolution
    // is still cut into the same grid.
    _grids[firstId] = {whole, columns, rows, std::min(set.attribute("tilecount").as_uint(cells), cells),
                       {whole.size().width / grid.x, whole.size().height / grid.y}, tile};
}

// The pointer stays good while more kinds are added, as a std::map does not move its entries.
const TmxReader::TileKind* TmxReader::kindOf(uint32_t id) {
    if (const auto kind = _kinds.find(id); kind != _kinds.end()) return &kind->second;
    // The set of an id is the last one that starts at or before it: with sets from 1 and 101, id
    // 100 finds 101 and steps back to 1, for index 99.
    auto set = _grids.upper_bound(id);
    if (set == _grids.begin()) return nullptr;
    const auto& [firstId, grid] = *--set;
    const uint32_t index = id - firstId;
    if (index >= grid.count) return nullptr;
    // Ids run along the rows from the top; a part is placed from the bottom.
    const Vec2 place(index % grid.columns, grid.rows - 1 - static_cast<int>(index / grid.columns));
    // Half a pixel in from every edge, so that filtering takes nothing from the next tile.
    const Size inner{grid.cell.width - 1 / PixelsPerPoint, grid.cell.height - 1 / PixelsPerPoint};
    // In a grid of 4 columns and 2 rows, index 5 is at column 1 of the lower row, so its place is
    // (1, 0).
    const Picture part = grid.whole.part(Rect::around(place * grid.cell.vec() + grid.cell.centre(), inner));
    return &(_kinds[id] = {part, grid.tile});
}

// Null unless the data is CSV with a number for each cell of the map.
Ref<TileLayer> TmxReader::readLayer(pugi::xml_node element) {
    const auto data = element.child("data");
    if (std::string_view(data.attribute("encoding").value()) != "csv") return nullptr;

    auto layer = make<TileLayer>(_map->columns(), _map->rows(), _map->tileSize());
    layer->setName(element.attribute("name").value());
    layer->setVisible(element.attribute("visible").as_bool(true));
    layer->setOpacity(static_cast<int>(255 * std::clamp(element.attribute("opacity").as_float(1), 0.f, 1.f)));
    std::istringstream cells(data.child_value());
    for (int row = 0; row < _map->rows(); ++row) {
        for (int column = 0; column < _map->columns(); ++column) {
            uint32_t cell = 0;
            if (!(cells >> cell)) return nullptr;
            // Drops the comma; line feeds between rows are white space, which >> skips by itself.
            cells.ignore();
            if (const auto tile = makeTile(cell)) layer->addTile(column, row, tile);
        }
    }
    return layer;
}

Ref<Sprite> TmxReader::makeTile(uint32_t cell) {
    if (cell == 0) return nullptr;
    const TileKind* kind = kindOf(cell & TileIdBits);
    if (!kind) {
        reportMissing(_file.string(), "a tile is in no tile set");
        return nullptr;
    }
    auto tile = make<Sprite>(kind->picture);
    tile->setSize(kind->size);
    tile->setFlippedX(cell & FlippedX);
    tile->setFlippedY(cell & FlippedY);
    return tile;
}

MapObject TmxReader::readObject(pugi::xml_node element) const {
    const Size size = sizeOf(element);
    // The file measures from the top: to the bottom edge of a tile object, and to the top edge of any other.
    const float depth = element.attribute("y").as_float() + (element.attribute("gid") ? 0 : size.height);
    return {element.attribute("name").value(),
            Rect::at({element.attribute("x").as_float(), _map->height() - depth}, size), propertiesOf(element)};
}

}  // namespace eng
