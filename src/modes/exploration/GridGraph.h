#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Geometry.h"

// A place that can be walked to.
template <class Extra>
struct NavGraphNode {
    int index = 0;
    eng::Vec2 position{0, 0};
    Extra extra{};
};

struct GraphEdge {
    int from = 0;
    int to = 0;
    double cost = 1;
};

// An undirected graph whose nodes are numbered from 0. Each node's edges stay in the order they were added.
template <class Node, class Edge>
class SparseGraph {
public:
    int nodeCount() const { return static_cast<int>(_nodes.size()); }
    bool hasNode(int index) const { return index >= 0 && index < nodeCount(); }
    const Node& node(int index) const { return _nodes[index]; }
    const std::vector<Edge>& edgesOf(int index) const { return _edges[index]; }
    bool hasEdge(int from, int to) const {
        return hasNode(from) && std::ranges::find(_edges[from], to, &Edge::to) != _edges[from].end();
    }

    void addNode(Node node) {
        _nodes.push_back(node);
        _edges.emplace_back();
    }
    void addEdge(Edge edge) {
        if (hasEdge(edge.from, edge.to)) return;
        _edges[edge.from].push_back(edge);
        std::swap(edge.from, edge.to);
        _edges[edge.from].push_back(edge);
    }
    void removeEdge(int from, int to) {
        if (!hasEdge(from, to)) return;
        std::erase_if(_edges[from], [to](const Edge& edge) { return edge.to == to; });
        std::erase_if(_edges[to], [from](const Edge& edge) { return edge.to == from; });
    }

private:
    std::vector<Node> _nodes;
    std::vector<std::vector<Edge>> _edges;
};

using GridGraph = SparseGraph<NavGraphNode<void*>, GraphEdge>;

// A node for each cell, row by row from the top, joined to its neighbours: up, left, right, down.
GridGraph GraphHelper_CreateGrid(int columns, int rows, eng::Size cell);

// A shortest path with both its ends; empty when there is none. Of two equal ones, the one by the earlier edge.
std::vector<int> Graph_SearchBFS(const GridGraph& graph, int source, int target);
