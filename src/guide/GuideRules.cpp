/*
 * Works out from a tutorial row, and a point the caller may give, where the hole lies and which
 * touches get through.
 */
#include "guide/GuideRules.h"

#include "engine/scene/Layer.h"

namespace {

eng::Rect wholeScreen() { return eng::Rect::at({0, 0}, eng::windowSize()); }

eng::Rect rectOf(const std::string& cell) {
    // The empty rectangle's right edge is below spotOf()'s limit, so the square around the point
    // is used instead.
    if (cell == "-1") return {};
    const std::vector<int> n = sheet::numbers(cell);
    // The cell holds x, y, width and height: 10, 20, 100, 50 spans (10, 20) to (110, 70). Any
    // other count of numbers opens the whole screen.
    return n.size() == 4 ? eng::Rect::between(eng::Vec2(n[0], n[1]), eng::Vec2(n[0] + n[2], n[1] + n[3]))
                         : wholeScreen();
}

eng::Vec2 pointOf(const std::string& cell) {
    const std::vector<int> n = sheet::numbers(cell);
    return n.size() == 2 ? eng::Vec2(n[0], n[1]) : eng::Vec2(0, 0);
}

}  // namespace

GuideSpot spotOf(const dic_data_guide& row, eng::Vec2 callersPoint) {
    constexpr float SmallestRightEdge = 10;  // A rectangle that ends before it only stands for "none".
    const eng::Vec2 point = callersPoint != eng::Vec2(0, 0) ? callersPoint : pointOf(row.point);
    if (row.radius == GuideSpot::NoHole) return {point, row.radius, wholeScreen()};

    const eng::Rect rect = rectOf(row.rect);
    const float side = 2.0f * row.radius;
    // With radius 40 the fallback is a square of side 80 centred on the point.
    return {point, row.radius, rect.right() > SmallestRightEdge ? rect : eng::Rect::around(point, {side, side})};
}
