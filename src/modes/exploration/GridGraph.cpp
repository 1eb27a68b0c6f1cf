/*
 * Lays out a grid as a graph with one node per cell, and finds shortest ways through it by
 * breadth-first search. The order in which edges are added decides between ways of equal length.
 */
#include "modes/exploration/GridGraph.h"

#include <queue>

namespace {

bool ValidNeighbour(int column, int row, int columns, int rows) {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

void GraphHelper_AddAllNeighboursToGridNode(GridGraph& graph, int column, int row, int columns, int rows) {
    for (const auto& [across, down] : {std::pair(0, -1), std::pair(-1, 0), std::pair(1, 0), std::pair(0, 1)}) {
        if (!ValidNeighbour(column + across, row + down, columns, rows)) continue;
        // Each pair comes up twice, once from either cell; addEdge stores both directions at once
        // and ignores the repeat.
        graph.addEdge({column + columns * row, column + across + columns * (row + down)});
    }
}

}  // namespace

GridGraph GraphHelper_CreateGrid(int columns, int rows, eng::Size cell) {
    GridGraph graph;
    for (int index = 0; index < columns * rows; ++index) {
        // The cell's centre in whole points, then flipped to count from the bottom: with 3 rows of
        // height 48, the top row lies at 144 - 24 = 120.
        const eng::Vec2 fromTopLeft = glm::trunc((eng::Vec2(index % columns, index / columns) + 0.5f) * cell.vec());
        graph.addNode({index, {fromTopLeft.x, cell.height * static_cast<float>(rows) - fromTopLeft.y}});
    }
    for (int index = 0; index < columns * rows; ++index) {
        GraphHelper_AddAllNeighboursToGridNode(graph, index % columns, index / columns, columns, rows);
    }
    return graph;
}

std::vector<int> Graph_SearchBFS(const GridGraph& graph, int source, int target) {
    if (!graph.hasNode(source) || !graph.hasNode(target)) return {};
    constexpr int Unvisited = -1;
    std::vector<int> route(graph.nodeCount(), Unvisited);
    // Each entry holds the node it was reached from. The source points to itself, which marks it
    // as visited.
    route[source] = source;
    // The pop runs after the body, so the front stays valid while its edges are read.
    for (std::queue<int> open({source}); !open.empty() && route[target] == Unvisited; open.pop()) {
        for (const GraphEdge& edge : graph.edgesOf(open.front())) {
            if (route[edge.to] != Unvisited) continue;
            route[edge.to] = edge.from;
            open.push(edge.to);
        }
    }
    if (route[target] == Unvisited) return {};
    // Followed backwards from the target: in a row from 0 to 2 this collects 2, 1, 0, hence the
    // reversal.
    std::vector<int> path{target};
    while (path.back() != source) path.push_back(route[path.back()]);
    std::ranges::reverse(path);
    return path;
}
