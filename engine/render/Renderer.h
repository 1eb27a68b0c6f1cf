#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Program.h"

namespace eng {

enum class Blend {
    Normal,
    Additive,
    Straight,  // for a program whose output is not premultiplied
};

struct Vertex {
    Vec2 position;  // in the scene
    Vec2 texCoord;
    Color color;  // premultiplied
};
// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// How quads are drawn. Whatever it points to must live until the frame ends.
struct Material {
    Texture* texture = nullptr;  // null: plain white
    Program* program = nullptr;  // null: the standard one
    Blend blend = Blend::Normal;
    Texture* alphaTexture = nullptr;

    bool operator==(const Material&) const = default;
};

// The vertex colour for a tint. Additive light is a colour without alpha, so it shares draw calls with the rest.
Color vertexColor(Color tint, Blend blend = Blend::Normal);
// The picture stretched over `rect`; a negative width or height mirrors it.
Quad makeQuad(const Picture& picture, const Transform& transform, const Rect& rect, Color vertexColor);

// A texture that can be drawn into. Its first row is the bottom one.
class RenderTarget {
public:
    explicit RenderTarget(Size size) : _size(size) {}
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    Size size() const { return _size; }
    // What was drawn, the right way up; no picture before the first drawing.
    Picture picture() const;

private:
    friend class Renderer;
    void bind(float pixelScale);
    void release();

    Size _size;
    Ref<Texture> _texture;
    unsigned _framebuffer = 0;
    unsigned _stencil = 0;
};

// Collects quads and draws them in as few calls as their order allows.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws one frame: `area` of the scene goes to `viewport`, in pixels of the window.
    void drawFrame(Size area, const Rect& viewport, const std::function<void()>& draw);
    // Off: everything runs and is counted, but the GPU is left alone. For frames that nobody looks at.
    void setRasterising(bool on) { _rasterising = on; }
    int drawCalls() const { return _drawCalls; }
    // Pixels of the window to a design point.
    float pixelScale() const { return _pixelScale; }
    // The nearest point that lies on a pixel's corner.
    Vec2 snapToPixel(Vec2 point) const { return glm::round(point * _pixelScale) / _pixelScale; }
    // The part of the scene that can be drawn to now.
    const Rect& visibleArea() const { return _clip; }

    void drawQuads(Material material, std::span<const Quad> quads);
    void drawQuad(const Material& material, const Quad& quad) { drawQuads(material, {&quad, 1}); }
    void fillRect(const Transform& transform, const Rect& rect, Color color);

    // Runs `draw` restricted to a rectangle of the scene.
    void clipToRect(const Rect& rect, const std::function<void()>& draw);
    // Runs `draw` restricted to where `mask` draws more opaquely than the threshold, or to everywhere else.
    // A threshold of 1 takes the mask's quads whole.
    void clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                    const std::function<void()>& draw);
    // Clears the target to transparent and sends what `draw` draws there.
    void drawInto(RenderTarget& target, const std::function<void()>& draw);

private:
    struct Batch {
        Material material;
        Rect clip;
        bool opaque;
        Rect bounds;
        std::vector<Rect> pieces;
        std::vector<Quad> quads;
    };
    // Where quads go now: the window, or a render target.
    struct Surface {
        Size area;
        Rect viewport;
        unsigned framebuffer = 0;
        int maskDepth = 0;
    };

    Batch& batchFor(const Material& material, const Rect& bounds, bool opaque);
    size_t firstShown(std::span<const Batch> batches) const;
    void flush(Program* forced = nullptr);
    void submit(const Batch& batch, Program* forced);
    void prepareMasks();
    void applySurface();
    void applyScissor(const Rect& clip);
    void applyMaskTest();

    std::vector<Batch> _batches;  // kept between frames for their storage
    size_t _batchCount = 0;
    Surface _surface;
    Rect _clip;
    Ref<Texture> _white;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    float _pixelScale = 1;
    int _drawCalls = 0;
    int _framesDrawn = 0;
    bool _rasterising = true;
};

// What a node draws with.
struct DrawContext {
    Renderer& renderer;
    Transform transform;  // from the node's space to the scene's
    Color tint;           // the node's colour and opacity, with what its parents hand down
    Program* program = nullptr;
    Program* forcedProgram = nullptr;  // handed down to every descendant, in place of its own

    void drawPicture(const Picture& picture, const Rect& rect, Blend blend = Blend::Normal) const;
};

}  // namespace eng
