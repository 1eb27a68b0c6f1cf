/*
 * Moves every grid point, one coordinate at a time, by a share of its distance to the goal. The
 * share grows with progress and shrinks with distance, so near points go first.
 */
#include "scripting/effects/CSuckAction.h"

namespace {

// One coordinate's move towards the goal. Coming from below, it never reaches it.
float pulled(float value, float goal, float share) {
    // From 10 to 100 with a share of 0.5 the step is 45, giving 55. With a share of 1 it would
    // land on 100, so the value stays at 10.
    const float step = std::abs(std::trunc(value - goal)) * share;
    if (value >= goal) return value - step;
    return value + step >= goal ? value : value + step;
}

}  // namespace

void CSuckAction::distort(eng::GridNode& grid, float progress) {
    constexpr float Pull = 80;
    for (int row = 0; row <= grid.rows(); ++row) {
        for (int column = 0; column <= grid.columns(); ++column) {
            eng::Vec2& point = grid.point(column, row);
            // In a 3-second action a point 160 away has a resistance of 6, and one 20 away 0.75:
            // at progress 0.5 their shares are about 0.08 and 0.67. At the goal itself it is 0,
            // which must not be divided by.
            const float resistance = glm::distance(point, _point) * duration() / Pull;
            const float share = resistance > 0 ? std::min(1.0f, progress / resistance) : 1;
            point = {pulled(point.x, _point.x, share), pulled(point.y, _point.y, share)};
        }
    }
}
