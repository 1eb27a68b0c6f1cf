#pragma once

#include "engine/armature/Armature.h"
#include "modes/exploration/ExplorationGrid.h"

// The figure that walks the map. She turns the way she moves.
class camryPlay : public eng::Node {
public:
    enum class EMDIR { Left = 2, Right = 3 };

    camryPlay();
    void face(EMDIR direction);
    void walkTo(eng::Vec2 point);
    void setWalking(bool walking);

private:
    eng::Armature* _figure;
};

// What stands on a cell.
struct MonsterAndBox {
    int node = 0;
    eng::Node* picture = nullptr;
};

// Draws a grid on its tile map: walls, exit door, occupants and fog. Its space is the map's.
class MapScenery : public eng::Node {
public:
    static constexpr int FirstMaskTag = 20000;

    MapScenery(eng::Ref<eng::TileMap> tiles, const ExplorationGrid& grid);

    void redrawFog(const ExplorationGrid& grid);
    camryPlay& figure() const { return *_figure; }

private:
    void addWalls(const ExplorationGrid& grid);
    void addOccupant(const ExplorationGrid& grid, int node);

    eng::TileMap* _tiles;
    camryPlay* _figure;
    std::vector<MonsterAndBox> _occupants;
};
