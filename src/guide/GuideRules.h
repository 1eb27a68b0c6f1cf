#pragma once

#include "data/sheets/StoryRows.h"

// How a tutorial step speaks to the player: a bubble on one side of the hole, or something that fills the screen.
enum class TipsType { Below, Above, Right, Left, MessageBox, Picture, Drama };

// Where a step points.
struct GuideSpot {
    static constexpr int NoHole = -1;

    eng::Vec2 point{0, 0};
    int radius = NoHole;
    eng::Rect touchArea;  // Touches in it reach the screen.
};

// A point of the caller's other than (0, 0) takes the place of the row's.
GuideSpot spotOf(const dic_data_guide& row, eng::Vec2 callersPoint);
