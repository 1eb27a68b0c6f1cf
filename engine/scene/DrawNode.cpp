/*
 * Keeps shapes as four corners in the node's space and builds the quads anew at each draw, so
 * moving or tinting the node leaves them untouched.
 */
#include "engine/scene/DrawNode.h"

namespace eng {

void DrawNode::addRect(const Rect& rect, Color color) {
    _shapes.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.x, rect.top()}, {rect.right(), rect.top()}}, color});
}

// A fan of triangles, each a quad with two corners alike.
void DrawNode::addPolygon(std::span<const Vec2> corners, Color color) {
    // Fewer than three corners add nothing; five add three quads.
    for (size_t i = 2; i < corners.size(); ++i) {
        _shapes.push_back({{corners[0], corners[i - 1], corners[i], corners[i]}, color});
    }
}

void DrawNode::addCircle(Vec2 centre, float radius, Color color) {
    std::array<Vec2, 48> corners;
    // 48 corners, 7.5 degrees apart, become 46 quads.
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Transform::of(centre, 360.0f * static_cast<float>(i) / corners.size()) * Vec2(radius, 0);
    }
    addPolygon(corners, color);
}

void DrawNode::addLine(Vec2 from, Vec2 to, float thickness, Color color) {
    // A zero length cannot be normalized.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from) * (thickness / 2);
    // A quarter turn from `along`: for (0, 0) to (10, 0) and thickness 4 it is (0, 2), so the quad
    // spans y from -2 to 2.
    const Vec2 side(-along.y, along.x);
    _shapes.push_back({{from - side, to - side, from + side, to + side}, color});
}

void DrawNode::draw(const DrawContext& context) {
    std::vector<Quad> quads;
    quads.reserve(_shapes.size());
    for (const Shape& shape : _shapes) {
        Quad& quad = quads.emplace_back();
        const Color color = vertexColor(shape.color * context.tint);
        for (size_t i = 0; i < quad.size(); ++i) quad[i] = {context.transform * shape.corners[i], {0, 0}, color};
    }
    // Without a texture the material is plain white, so zero texture coordinates do.
    context.renderer.drawQuads({.program = context.program}, quads);
}

}  // namespace eng
