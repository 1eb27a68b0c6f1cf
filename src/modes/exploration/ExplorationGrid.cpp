/*
 * Keeps the cells' states next to a graph of where one can walk, in which a wall is simply a
 * missing edge. Nodes are numbered row by row while the cells are stored column by column, so
 * cells are reached through cellIndex. Fog lifts in steps, Hidden to Seen to Visited, and each
 * step applies only to a cell in the state before it.
 */
#include "modes/exploration/ExplorationGrid.h"

using State = CamryThruNetData::State;

ExplorationGrid::ExplorationGrid(NetMap map, eng::Size tileSize)
    : _map(std::move(map)), _tileSize(tileSize), _graph(GraphHelper_CreateGrid(_map.columns, _map.rows, tileSize)) {}

std::optional<ExplorationGrid> ExplorationGrid::fromTileMap(const eng::TileMap& tiles, NetMap map) {
    // Tile objects and cells share one numbering, which holds only when both sizes agree.
    if (map.columns != tiles.columns() || map.rows != tiles.rows()) return std::nullopt;
    ExplorationGrid grid(std::move(map), tiles.tileSize());
    const auto firstOf = [&](const char* group) {
        return tiles.objects(group).empty() ? std::nullopt : grid.nodeAt(tiles.objects(group).front().rect.origin());
    };
    const auto start = firstOf("play"), exit = firstOf("exit");
    if (!start || !exit) return std::nullopt;
    grid.start = *start;
    grid.exit = *exit;
    grid.setState(grid.exit, State::Visited);

    const std::pair<const char*, Side> sides[] = {
        {"up", Side::Up}, {"down", Side::Down}, {"left", Side::Left}, {"right", Side::Right}};
    for (const eng::MapObject& wall : tiles.objects("wall")) {
        const auto node = grid.nodeAt(wall.rect.origin());
        for (const auto& [property, side] : sides) {
            if (node && wall.flag(property)) grid.addWall(*node, side);
        }
    }
    return grid;
}

std::optional<int> ExplorationGrid::nodeAt(eng::Vec2 point) const {
    const eng::Vec2 extent(_map.columns, _map.rows);
    // Points count upwards from the bottom, rows downwards from the top. On 10 by 8 tiles of 64,
    // the point (130, 100) gives column 2 and, from 512 - 100 = 412, row 6: node 62.
    const eng::Vec2 tile = glm::floor(eng::Vec2(point.x, extent.y * _tileSize.height - point.y) / _tileSize.vec());
    // Written as a negated range check so that a NaN coordinate is turned away too.
    if (!(tile.x >= 0 && tile.y >= 0 && tile.x < extent.x && tile.y < extent.y)) return std::nullopt;
    return TileCoordToNodeNum(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

std::optional<int> ExplorationGrid::neighbour(int node, Side side) const {
    auto [column, row] = NodeNumToTileCoord(node);
    column += (side == Side::Right) - (side == Side::Left);
    row += (side == Side::Down) - (side == Side::Up);
    if (column < 0 || row < 0 || column >= _map.columns || row >= _map.rows) return std::nullopt;
    return TileCoordToNodeNum(column, row);
}

void ExplorationGrid::addWall(int node, Side side) {
    // The edge goes in both directions, so a wall marked on one cell also blocks its neighbour. At
    // the map's edge there is nothing to remove.
    if (const auto other = neighbour(node, side)) _graph.removeEdge(node, *other);
}

bool ExplorationGrid::hasWall(int node, Side side) const {
    const auto other = neighbour(node, side);
    return other && !_graph.hasEdge(node, *other);
}

std::vector<int> ExplorationGrid::CreatePathBFS(int from, int to, bool includeStart) const {
    std::vector<int> path = Graph_SearchBFS(_graph, from, to);
    // From 3 to 5 along a row, [3, 4, 5] becomes [4, 5]. A way of one node is kept, so going to
    // where one stands still yields an arrival.
    if (!includeStart && path.size() >= 2) path.erase(path.begin());
    return path;
}

void ExplorationGrid::advance(int node, State from, State to) {
    // Leaves other states alone, so seeing a Beaten or Lost cell again does not reset it.
    if (cell(node).state == from) setState(node, to);
}

void ExplorationGrid::MonsterSee(int node) {
    advance(node, State::Hidden, State::Seen);
    // Goes by edges, so a neighbour behind a wall stays hidden.
    for (const GraphEdge& edge : _graph.edgesOf(node)) advance(edge.to, State::Hidden, State::Seen);
}

void ExplorationGrid::visit(int node) { advance(node, State::Seen, State::Visited); }

void ExplorationGrid::clearFog() {
    for (int node = 0; node < nodeCount(); ++node) advance(node, State::Hidden, State::Seen);
    if (_map.freeFogClears > 0) --_map.freeFogClears;
}

bool ExplorationGrid::hasFog() const { return std::ranges::count(_map.cells, State::Hidden, &Cell::state) > 0; }

ExplorationGrid::Tally ExplorationGrid::tally(Cell::Kind kind) const {
    Tally tally;
    for (const Cell& each : _map.cells) {
        tally.total += each.kind == kind;
        // A Lost cell still counts as alive: of three monsters, one Beaten, one Lost and one
        // Hidden, two are alive.
        tally.alive += each.kind == kind && each.hasLivingOccupant();
    }
    return tally;
}
