/*
 * Holds three independent pieces: a generator that grows a random patch of cells, a loader that
 * marks which cells of a tile map hold objects, and a layer that shows a map. Cells are numbered
 * row by row, ten to a row.
 */
#include "social/prototype/PrototypeMap.h"

#include <numeric>
#include <random>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr int Columns = 10;

// A cell that borders several of the given ones is listed once for each, which raises its odds:
// cells 1 and 10 both yield 0 and 11.
std::vector<int> neighboursOf(const std::vector<int>& cells, int rows) {
    std::vector<int> found;
    for (const int cell : cells) {
        const int row = cell / Columns, column = cell % Columns;
        const auto add = [&](const char* logFormat, bool exists, int neighbour) {
            // The neighbour is added inside the log call, so removing the call would lose it.
            if (exists) eng::log(logFormat, cell, found.emplace_back(neighbour));
        };
        add("upVar: %d, %d", row > 0, cell - Columns);
        add("downVar: %d, %d", row < rows - 1, cell + Columns);
        add("leftVar: %d, %d", column > 0, cell - 1);
        add("rightVar: %d, %d", column < Columns - 1, cell + 1);
    }
    return found;
}

}  // namespace

void MapCreator::buildMap() {
    constexpr int Rows = 3;
    constexpr size_t Cells = 15;
    // Seeded once: seeded anew for each pick, it would pick the same cell until the clock moved on.
    std::minstd_rand random(static_cast<unsigned>(eng::clock::seconds()));
    std::vector<int> candidates(Rows * Columns);
    std::iota(candidates.begin(), candidates.end(), 0);
    for (clear(); size() < Cells;) {
        const int cell = candidates[random() % candidates.size()];
        // The candidates include cells already taken, so those are drawn again.
        if (std::find(begin(), end(), cell) != end()) continue;
        push_back(cell);
        candidates = neighboursOf(*this, Rows);
    }
    for (const int cell : *this) eng::log("result: %d", cell);
}

void MapDataMgr::loadData(const std::string& path) {
    constexpr int Rows = 5;
    Map_Data.assign(Rows * Columns, 0);
    const auto map = eng::TileMap::create(path);
    for (const eng::MapObject& object : map->objects("obj")) {
        // Without a size the divisions below would divide by zero.
        if (object.rect.empty()) continue;
        const int column = static_cast<int>(object.rect.x / object.rect.width);
        const int row = static_cast<int>(object.rect.y / object.rect.height);
        eng::log("%d, %d", column, row);
        // Rows are stored in reverse: row 0, column 3 goes to (5 - 1 - 0) * 10 + 3 = 43.
        if (column >= 0 && column < Columns && row >= 0 && row < Rows)
            Map_Data[(Rows - 1 - row) * Columns + column] = 1;
    }
}

bool layerRpgMap::init() {
    if (!BaseLayer::init()) return false;
    constexpr float Top = 960;
    eng::TileMap* map = addChild(eng::TileMap::create("scenes/quorvel-map/newmap.tmx"));
    map->setY(Top - map->height());
    map->addTouchListener({});
    return true;
}
