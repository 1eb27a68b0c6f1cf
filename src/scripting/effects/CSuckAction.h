#pragma once

#include "engine/scene/RenderTexture.h"

// Pulls a grid's points into one point: faster as it goes on, and the nearest first.
class CSuckAction : public eng::GridAction {
public:
    static eng::Ref<CSuckAction> create(int columns, int rows, float seconds, eng::Vec2 point) {
        const auto action = eng::make<CSuckAction>(seconds);
        action->initWithGrid(columns, rows);
        action->_point = point;
        return action;
    }
    explicit CSuckAction(float seconds) : GridAction(seconds, 1, 1) {}

private:
    void distort(eng::GridNode& grid, float progress) override;

    eng::Vec2 _point{0, 0};
};
