#pragma once

#include <vector>

#include "core/BaseLayer.h"

// The prototype of a map mode. Nothing in the game opens it yet.

// A random connected map, as the numbers of its cells in a grid of 3 rows and 10 columns.
class MapCreator : public std::vector<int> {
public:
    void buildMap();
};

// Which of 5 rows of 10 cells hold an object. The top row comes first.
class MapDataMgr {
public:
    static inline std::vector<int> Map_Data;

    static void loadData(const std::string& path);
};

// Shows the prototype's tile map, which swallows touches.
class layerRpgMap : public BaseLayer {
public:
    static eng::Ref<layerRpgMap> create() { return eng::make<layerRpgMap>(); }
    bool init() override;
};
