/*
 * Does the arithmetic of rectangles, colours and affine maps, where each call leaves its object
 * alone and gives a new value. A map holds where its axes land: of() builds them, inverse() solves
 * for them, and bounds() measures a turned rectangle by them.
 */
#include "engine/base/Geometry.h"

#include <charconv>
#include <cmath>

namespace eng {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin(), other.origin());
    const Vec2 high = glm::min(Vec2(right(), top()), Vec2(other.right(), other.top()));
    // Rectangles that lie apart give zero size, not a negative one: x from 0 to 10 and from 20 to
    // 30 make low 20 and high 10, so the width is 0 at 20.
    return between(low, glm::max(low, high));
}

Rect Rect::united(const Rect& other) const {
    return between(glm::min(origin(), other.origin()),
                   glm::max(Vec2(right(), top()), Vec2(other.right(), other.top())));
}

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return hasAlpha ? rgb(value >> 8, static_cast<uint8_t>(value)) : rgb(value);
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, -sin) * scale.x, Vec2(sin, cos) * scale.y, position};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    constexpr float FarAway = 1e8f;
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {FarAway, FarAway}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // result.origin is still zero here, so the product applies the axes alone.
    result.origin = -(result * origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 centre = *this * rect.centre();
    // Half the box's size. Absolute values add up the furthest corner whatever the turn: 4 by 2
    // turned 90 degrees reaches (1, 2).
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
    return Rect::between(centre - reach, centre + reach);
}

}  // namespace eng
