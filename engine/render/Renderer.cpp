/*
 * Collects quads into batches and hands them to the GL at a flush, which keeps the draw calls few.
 * A quad joins a recent batch where the painting order allows it, and a flush leaves out what an
 * opaque backdrop hides. Framebuffer, projection and stencil test hold for a whole flush and not
 * for one batch, so code that changes the surface or the masks must flush before and after.
 * Without rasterising, the same path runs and counts draw calls but submits nothing.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

namespace eng {
namespace {

constexpr size_t MaxQuadsPerCall = 65536 / 4;  // 16-bit indices
constexpr size_t LookBack = 16;                // batches that a quad may overtake
constexpr size_t MaxPieces = 128;              // beyond these, a batch counts as covering its whole box
constexpr int StencilBits = 8;
constexpr int FrameThatPreparesMasks = 2;  // the first goes out as soon as it can

Rect boundsOf(std::span<const Quad> quads) {
    Vec2 low = quads[0][0].position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    return Rect::between(low, high);
}

bool allOpaque(std::span<const Quad> quads) {
    return std::ranges::all_of(quads, [](const Quad& quad) {
        return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == 255; });
    });
}

// A rectangle whose sides follow the axes and which holds the whole of `area`.
bool coversWhole(const Quad& quad, const Rect& area) {
    // Corner 1 lies across from corner 0, and corner 2 above it. The second test lets quarter
    // turns pass; a slight tilt fails, and then the layers beneath are merely drawn as well.
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 up = quad[2].position - quad[0].position;
    if (!(across.y == 0 && up.x == 0) && !(across.x == 0 && up.y == 0)) return false;
    const Rect bounds = boundsOf({&quad, 1});
    return bounds.x <= area.x && bounds.y <= area.y && bounds.right() >= area.right() && bounds.top() >= area.top();
}

std::vector<uint16_t> quadIndices() {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < MaxQuadsPerCall; ++quad) {
        // The two triangles share the diagonal from corner 1 to corner 2. The last index of all is
        // 16383 * 4 + 3 = 65535, the most that 16 bits hold.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    return indices;
}

void describeVertices() {
    // With a buffer bound these pointers are offsets into it, so the vertex buffer must be bound
    // before the call.
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void clearWhole(float alpha) {
    // glClear keeps to the scissor, and the last batch may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Color vertexColor(Color tint, Blend blend) {
    if (blend == Blend::Straight) return tint;
    const Color premultiplied = tint * Color{tint.a, tint.a, tint.a};
    // With alpha 0 the blend adds, since the destination is kept whole: 100 on 50 gives 150.
    return blend == Blend::Additive ? premultiplied.withAlpha(0) : premultiplied;
}

Quad makeQuad(const Picture& picture, const Transform& transform, const Rect& rect, Color color) {
    const Vec2 texel = picture.texture ? 1.0f / Vec2(picture.texture->width(), picture.texture->height()) : Vec2(0);
    const Vec2 from = picture.pixels.origin() * texel;
    const Vec2 to = from + picture.pixels.size().vec() * texel;
    const Vec2 corner = transform * rect.origin();
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    // Texture rows count downwards, so the bottom corners take to.y. A picture of 64 by 32 pixels
    // at 0, 0 in a texture of 128 by 128 gives its bottom left corner 0, 0.25.
    return {{{corner, {from.x, to.y}, color},
             {corner + across, to, color},
             {corner + up, from, color},
             {corner + across + up, {to.x, from.y}, color}}};
}

void DrawContext::drawPicture(const Picture& picture, const Rect& rect, Blend blend) const {
    if (!picture) return;
    renderer.drawQuad({picture.texture, program, blend}, makeQuad(picture, transform, rect, vertexColor(tint, blend)));
}

RenderTarget::~RenderTarget() { release(); }

Picture RenderTarget::picture() const {
    Picture picture = Picture::whole(_texture);
    // The GL keeps a target's bottom row first, so the rectangle runs backwards: at a height of
    // 64, y is 64 and the height -64, and the bottom corners get row 0.
    picture.pixels.y = picture.pixels.height;
    picture.pixels.height *= -1;
    return picture;
}

void RenderTarget::bind(float pixelScale) {
    const int width = std::max(1, static_cast<int>(std::lround(_size.width * pixelScale)));
    const int height = std::max(1, static_cast<int>(std::lround(_size.height * pixelScale)));
    if (_texture && _texture->width() == width && _texture->height() == height) return;
    release();
    _texture = make<Texture>(Bitmap{width, height});
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
}

void RenderTarget::release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
}

// One white pixel stands in for a missing texture: multiplying by it changes nothing, so plain
// fills use the same shaders as pictures.
Renderer::Renderer() : _white(make<Texture>(Bitmap{1, 1, {Color::White}})) {}

Renderer::~Renderer() {
    if (!_vertexBuffer) return;
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Renderer::drawFrame(Size area, const Rect& viewport, const std::function<void()>& draw) {
    _surface = {area, viewport};
    _clip = Rect::at({0, 0}, area);
    _pixelScale = viewport.width / area.width;
    _drawCalls = 0;
    if (_rasterising) {
        const bool isFirst = _vertexBuffer == 0;
        if (isFirst) {
            glGenBuffers(1, &_vertexBuffer);
            glGenBuffers(1, &_indexBuffer);
        }
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        if (isFirst) {
            const auto indices = quadIndices();
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        }
        describeVertices();
        applySurface();
        if (++_framesDrawn == FrameThatPreparesMasks) {
            prepareMasks();
            _drawCalls = 0;  // not the frame's own
        }
        clearWhole(1);
    }
    draw();
    flush();
}

void Renderer::drawQuads(Material material, std::span<const Quad> quads) {
    if (quads.empty()) return;
    const Rect bounds = boundsOf(quads);
    if (!bounds.overlaps(_clip)) return;
    if (!material.texture) material.texture = _white;
    // A picture still being decoded appears in a later frame.
    if (!material.texture->isReady() || (material.alphaTexture && !material.alphaTexture->isReady())) return;
    // The additive effect lies in the alpha 0 from vertexColor(); the GL blend is the same, so
    // both kinds can share a batch.
    if (material.blend == Blend::Additive) material.blend = Blend::Normal;

    // Backdrops are the largest thing drawn, and need no blending.
    const bool opaque = material.texture->isOpaque() && !material.program && allOpaque(quads);
    Batch& batch = batchFor(material, bounds, opaque);
    batch.quads.insert(batch.quads.end(), quads.begin(), quads.end());
    batch.bounds = batch.bounds.united(bounds);
    // Once the list is full it may lack later pieces, and batchFor() goes by the batch's whole
    // box.
    if (batch.pieces.size() < MaxPieces) batch.pieces.push_back(bounds);
}

// New quads may join an earlier batch as long as they overlap nothing that was collected since.
Renderer::Batch& Renderer::batchFor(const Material& material, const Rect& bounds, bool opaque) {
    // Goes back from the newest batch. A quad may join an older batch of its material, and so be
    // drawn before the batches between, if it touches none of them. At the first overlap the
    // search ends, because joining anything earlier would put the quad beneath what it must cover.
    for (size_t back = 1; back <= std::min(_batchCount, LookBack); ++back) {
        Batch& batch = _batches[_batchCount - back];
        if (batch.material == material && batch.clip == _clip) {
            batch.opaque = batch.opaque && opaque;
            return batch;
        }
        const auto inTheWay = [&](const Rect& piece) { return piece.overlaps(bounds); };
        if (inTheWay(batch.bounds) &&
            (batch.pieces.size() == MaxPieces || std::ranges::any_of(batch.pieces, inTheWay))) {
            break;
        }
    }
    // Batches beyond the count are left from earlier flushes and used again, with the memory of
    // their vectors.
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.material = material;
    batch.clip = _clip;
    batch.opaque = opaque;
    batch.bounds = bounds;
    batch.pieces.clear();
    batch.quads.clear();
    return batch;
}

void Renderer::fillRect(const Transform& transform, const Rect& rect, Color color) {
    if (color.a != 0) drawQuad({}, makeQuad({}, transform, rect, vertexColor(color)));
}

// Screens open over the hub and over each other; an opaque backdrop over the whole surface hides all that came before
// it, which need not be drawn at all.
size_t Renderer::firstShown(std::span<const Batch> batches) const {
    const Rect whole = Rect::at({0, 0}, _surface.area);
    // An open mask may cut holes into a backdrop, so nothing counts as hidden.
    if (_surface.maskDepth > 0) return 0;
    // Batch 0 is not tested, as nothing lies before it: with three batches the index takes 2, then
    // 1.
    for (size_t index = batches.size(); index-- > 1;) {
        const Batch& batch = batches[index];
        if (batch.opaque && batch.clip == whole &&
            std::ranges::any_of(batch.quads, [&](const Quad& quad) { return coversWhole(quad, whole); })) {
            return index;
        }
    }
    return 0;
}

void Renderer::flush(Program* forced) {
    const auto batches = std::span(_batches).first(std::exchange(_batchCount, 0));
    // A forced program draws a mask and may discard pixels, so an opaque backdrop then hides
    // nothing.
    for (const Batch& batch : batches.subspan(forced ? 0 : firstShown(batches))) {
        _drawCalls += static_cast<int>((batch.quads.size() + MaxQuadsPerCall - 1) / MaxQuadsPerCall);
        if (_rasterising) submit(batch, forced);
    }
}

void Renderer::submit(const Batch& batch, Program* forced) {
    const glm::mat4 projection = glm::ortho(0.0f, _surface.area.width, 0.0f, _surface.area.height);
    Program* program = forced ? forced : batch.material.program;
    if (!program || !program->use(&projection[0][0])) programs::get(programs::Standard)->use(&projection[0][0]);
    // Without a program the standard one draws, which reads a single texture. Unit 0 is made
    // active again because the binding that follows relies on it.
    if (program) {
        glActiveTexture(GL_TEXTURE1);
        (batch.material.alphaTexture ? batch.material.alphaTexture : _white.get())->bind();
        glActiveTexture(GL_TEXTURE0);
    }
    batch.material.texture->bind();
    (batch.opaque ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(batch.material.blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    applyScissor(batch.clip);

    for (std::span rest(batch.quads); !rest.empty();) {
        const auto quads = rest.first(std::min(rest.size(), MaxQuadsPerCall));
        glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        rest = rest.subspan(quads.size());
    }
}

// The GL driver readies its masking on first use, which would fall in the first frame of whichever screen clips first;
// this readies it in an early frame, on one pixel that the frame's clear then covers.
void Renderer::prepareMasks() {
    const Rect pixel = Rect::at({0, 0}, {1, 1});
    const auto fill = [&] { fillRect({}, pixel, Color::White); };
    for (const bool inverted : {false, true}) clipToMask(fill, 1, inverted, fill);
}

void Renderer::applySurface() {
    const Rect& viewport = _surface.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, _surface.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    applyMaskTest();
}

void Renderer::applyScissor(const Rect& clip) {
    if (clip == Rect::at({0, 0}, _surface.area)) return glDisable(GL_SCISSOR_TEST);
    const Vec2 scale = _surface.viewport.size().vec() / _surface.area.vec();
    // Both edges are rounded, not the size, so that neighbouring clips meet: at a scale of 1.25,
    // clips from 0 to 3 and 3 to 5 become 0 to 4 and 4 to 6.
    const Vec2 low = glm::round(clip.origin() * scale);
    const Vec2 extent = glm::round(Vec2(clip.right(), clip.top()) * scale) - low;
    glEnable(GL_SCISSOR_TEST);
    glScissor(_surface.viewport.x + low.x, _surface.viewport.y + low.y, extent.x, extent.y);
}

// Each open mask has one bit of the stencil buffer; a pixel is drawn where all of them are set.
void Renderer::applyMaskTest() {
    if (_surface.maskDepth == 0) return glDisable(GL_STENCIL_TEST);
    const int bits = (1 << _surface.maskDepth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, bits, bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::clipToRect(const Rect& rect, const std::function<void()>& draw) {
    const Rect outer = std::exchange(_clip, _clip.intersection(rect));
    if (!_clip.empty()) draw();
    _clip = outer;
}

void Renderer::clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                          const std::function<void()>& draw) {
    // With all eight bits taken, a further mask is ignored and its content drawn under the outer
    // ones.
    if (_surface.maskDepth == StencilBits) return draw();
    // After this the collected batches are the mask's own, which the code below counts and
    // measures.
    flush();
    mask();
    if (_batchCount == 0) return inverted ? draw() : void();

    // An inverted mask shows what lies outside its shape, so its reach is the whole clip; a plain
    // one shows nothing beyond its bounds.
    Rect reach = inverted ? _clip : _batches[0].bounds;
    for (const Batch& batch : std::span(_batches).first(_batchCount)) reach = reach.united(batch.bounds);
    reach = reach.intersection(_clip);

    if (_rasterising) {
        const int bit = 1 << _surface.maskDepth;
        applyScissor(reach);
        glEnable(GL_STENCIL_TEST);
        // The clear obeys the scissor and this stencil mask, so it touches the new bit alone and
        // leaves the outer masks as they are. With one mask open the bit is 2: a plain mask clears
        // it to 0 and its shape writes 2, an inverted one the other way round.
        glStencilMask(bit);
        glClearStencil(inverted ? bit : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    }
    Program* alphaTest = programs::get(programs::AlphaTest);
    alphaTest->setUniform("u_threshold", alphaThreshold);
    // Below 1, pixels whose alpha does not exceed the threshold are discarded and leave no mark;
    // from 1 on, whole quads count.
    flush(alphaThreshold < 1 ? alphaTest : nullptr);

    // Raised after the mask is drawn and lowered after its content is flushed, for the stencil
    // test applies to what is submitted and not to what is collected.
    ++_surface.maskDepth;
    if (_rasterising) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyMaskTest();
    }
    clipToRect(reach, draw);
    flush();
    --_surface.maskDepth;
    if (_rasterising) applyMaskTest();
}

void Renderer::drawInto(RenderTarget& target, const std::function<void()>& draw) {
    // What was collected so far belongs to the outer surface and must go out before the
    // framebuffer changes.
    flush();
    // The depth of open masks is put aside with the surface, so they do not cut what goes into the
    // target.
    const Surface outer = std::exchange(_surface, {target.size()});
    const Rect outerClip = std::exchange(_clip, Rect::at({0, 0}, target.size()));
    if (_rasterising) {
        target.bind(_pixelScale);
        _surface.viewport = Picture::whole(target._texture).pixels;
        _surface.framebuffer = target._framebuffer;
        applySurface();
        clearWhole(0);
    }
    draw();
    flush();
    _surface = outer;
    _clip = outerClip;
    if (_rasterising) applySurface();
}

}  // namespace eng
