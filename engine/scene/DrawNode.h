/*
 * Keeps filled shapes as a list of four-cornered pieces, each with its own colour, which clear()
 * empties. Drawing goes through the draw() override, so the node's transform, z order and
 * visibility apply to the shapes together.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

// Filled shapes and lines.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create() { return make<DrawNode>(); }

    void addRect(const Rect& rect, Color color);
    // The polygon must be convex.
    void addPolygon(std::span<const Vec2> corners, Color color);
    void addCircle(Vec2 centre, float radius, Color color);
    void addLine(Vec2 from, Vec2 to, float thickness, Color color);
    void clear() { _shapes.clear(); }

protected:
    void draw(const DrawContext& context) override;

private:
    struct Shape {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Shape> _shapes;
};

}  // namespace eng
