#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

// Lengths are design points, the origin is bottom left, and angles are degrees, clockwise.
namespace eng {

using Vec2 = glm::vec2;

namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Middle{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 vec() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static Rect around(Vec2 centre, Size size) { return at(centre - size.centre(), size); }
    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Not premultiplied.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
        return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex), alpha};
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear;
};
inline constexpr Color Color::White{255, 255, 255}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};

// A 2D affine map: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then rotates, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    // The inverse of a map that squashes the plane sends every point far away, so nothing is hit through it.
    Transform inverse() const;
    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
};

}  // namespace eng
