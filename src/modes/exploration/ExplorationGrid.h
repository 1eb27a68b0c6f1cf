#pragma once

#include <optional>

#include "engine/tilemap/TileMap.h"
#include "modes/exploration/ExplorationProtocol.h"
#include "modes/exploration/GridGraph.h"

// The cells of an exploration map with their walls and fog. A cell's node number is column + columns * row, with the
// rows counted from the top.
class ExplorationGrid {
public:
    using Cell = CamryThruNetData;
    enum class Side { Up, Down, Left, Right };
    struct Tally {
        int alive = 0;
        int total = 0;
    };

    ExplorationGrid(NetMap map, eng::Size tileSize);
    // With the file's start, exit and walls. Nothing when it lacks one of the first two or differs in size.
    static std::optional<ExplorationGrid> fromTileMap(const eng::TileMap& tiles, NetMap map);

    const NetMap& map() const { return _map; }
    int nodeCount() const { return _graph.nodeCount(); }
    int TileCoordToNodeNum(int column, int row) const { return column + _map.columns * row; }
    std::pair<int, int> NodeNumToTileCoord(int node) const { return {node % _map.columns, node / _map.columns}; }
    // The node at a point of the map; nothing outside it.
    std::optional<int> nodeAt(eng::Vec2 point) const;
    eng::Vec2 centreOf(int node) const { return _graph.node(node).position; }
    const Cell& cell(int node) const { return _map.cells[cellIndex(node)]; }

    // Nothing at the map's edge.
    std::optional<int> neighbour(int node, Side side) const;
    void addWall(int node, Side side);
    bool hasWall(int node, Side side) const;
    // The nodes to walk through; without `from`, unless asked for or the way ends there. Empty when there is no way.
    std::vector<int> CreatePathBFS(int from, int to, bool includeStart = false) const;

    // Lifts the fog from the node and from the neighbours that no wall hides.
    void MonsterSee(int node);
    void visit(int node);
    void setState(int node, Cell::State state) { _map.cells[cellIndex(node)].state = state; }
    // Uses up a free clear, if one is left.
    void clearFog();
    bool hasFog() const;
    Tally tally(Cell::Kind kind) const;

    int start = 0;
    int exit = 0;

private:
    size_t cellIndex(int node) const {
        return static_cast<size_t>(node % _map.columns * _map.rows + node / _map.columns);
    }
    void advance(int node, Cell::State from, Cell::State to);

    NetMap _map;
    eng::Size _tileSize;
    GridGraph _graph;
};
