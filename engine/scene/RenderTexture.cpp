/*
 * Redirects the drawing of a subtree into a texture and then shows it, plainly or through a grid
 * of movable points. drawTree() runs capture() before present(), which subclasses override, and
 * GridAction changes the points between frames.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/Layer.h"

namespace eng {

RenderTexture::RenderTexture(Size size) : _target(size) { Node::setSize(size); }

void RenderTexture::capture(Renderer& renderer) {
    // Starts from a fresh transform and a white tint; the node's own are applied once, in
    // present().
    const DrawContext context{renderer, {}, Color::White};
    // The qualified call reaches the plain walk over the children; a virtual one would recurse
    // into capture().
    renderer.drawInto(_target, [&] { Node::drawTree(context, context); });
}

void RenderTexture::drawTree(const DrawContext& context, const DrawContext&) {
    capture(context.renderer);
    present(context);
}

void RenderTexture::present(const DrawContext& context) { context.drawPicture(picture(), contentRect()); }

GridNode::GridNode() : RenderTexture(windowSize()) { resetGrid(1, 1); }

void GridNode::resetGrid(int columns, int rows) {
    // At least one cell each way keeps the divisions below from dividing by zero.
    _columns = std::max(1, columns);
    _rows = std::max(1, rows);
    _points.clear();
    // Points outnumber cells by one each way and are stored row by row: 2 x 1 cells on 100 x 50
    // give 6 points, with x at 0, 50 and 100.
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            _points.push_back(size().vec() * Vec2(column, row) / Vec2(_columns, _rows));
        }
    }
}

void GridNode::present(const DrawContext& context) {
    const Ref<Texture> texture = picture().texture;
    if (!texture) return;
    const Color color = vertexColor(context.tint, _blend);
    const auto vertex = [&](int column, int row) {
        // Only the position follows the moved point; the texture coordinate stays on the even
        // grid, which is what bends the picture.
        return Vertex{context.transform * point(column, row), Vec2(column, row) / Vec2(_columns, _rows), color};
    };
    std::vector<Quad> quads;
    quads.reserve(static_cast<size_t>(_columns) * _rows);
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            quads.push_back(
                {vertex(column, row), vertex(column + 1, row), vertex(column, row + 1), vertex(column + 1, row + 1)});
        }
    }
    context.renderer.drawQuads({texture, context.program, _blend}, quads);
}

void GridAction::prepare() {
    if (auto* grid = dynamic_cast<GridNode*>(&target())) grid->resetGrid(_columns, _rows);
}

void GridAction::update(float progress) {
    // The grid is not reset between updates, so distort() finds the points as they were last left.
    if (auto* grid = dynamic_cast<GridNode*>(&target())) distort(*grid, progress);
}

}  // namespace eng
