#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

// Draws its children into a texture every frame, and then shows that texture.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);
    static Ref<RenderTexture> create(Size size) { return make<RenderTexture>(size); }

    // Draws the children into the texture, for an owner that keeps this node hidden and shows the texture itself.
    void capture(Renderer& renderer);
    Picture picture() const { return _target.picture(); }

protected:
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;
    // Shows what was captured.
    virtual void present(const DrawContext& context);

private:
    RenderTarget _target;
};

// A render texture of the window's size that is shown through a grid, whose points a GridAction moves.
class GridNode : public RenderTexture {
public:
    GridNode();
    static Ref<GridNode> create() { return make<GridNode>(); }

    // Lays out an undistorted grid of that many cells.
    void resetGrid(int columns, int rows);
    int columns() const { return _columns; }
    int rows() const { return _rows; }
    // From (0, 0), bottom left, to (columns, rows).
    Vec2& point(int column, int row) { return _points[static_cast<size_t>(row) * (_columns + 1) + column]; }
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void present(const DrawContext& context) override;

private:
    int _columns = 0;
    int _rows = 0;
    Blend _blend = Blend::Normal;
    std::vector<Vec2> _points;
};

// An action that moves the points of the GridNode that runs it. On any other node it only takes its time.
class GridAction : public TimedAction {
public:
    GridAction(float duration, int columns, int rows) : TimedAction(duration), _columns(columns), _rows(rows) {}

protected:
    // The cells that the grid will have from the next start on.
    void initWithGrid(int columns, int rows) {
        _columns = columns;
        _rows = rows;
    }
    virtual void distort(GridNode& grid, float progress) = 0;

private:
    void prepare() override;
    void update(float progress) override;

    int _columns;
    int _rows;
};

}  // namespace eng
