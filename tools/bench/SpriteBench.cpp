/*
 * Times a scene of turning sprites in the engine against a bare OpenGL loop that draws the same
 * quads. measureSprites() opens a view without a window, compare() runs both sides in turn for 330
 * frames with the same places and angles and averages the last 300, and the view is then shut
 * down. The bare side borrows the engine's shader program and texture, so what differs is the work
 * around them.
 */
#include "tools/bench/SpriteBench.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"

namespace bench {
namespace {

using namespace eng;

constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
constexpr int Side = 32;

// Spreads the sprites over 960 by 576 points: sprite 100 goes to 3700 % 960 = 820 and 9100 % 576 =
// 460. The pattern repeats after 2880 sprites.
Vec2 placeOf(int sprite) { return Vec2(37LL * sprite % 960, 91LL * sprite % 576); }

// What a program without an engine would do: turn the corners, upload them, draw once.
class BareLoop {
public:
    BareLoop(int count, Texture& texture) : _texture(texture), _quads(count) {
        std::vector<GLuint> indices;
        for (int quad = 0; quad < count; ++quad) {
            // Two triangles that share the edge from 1 to 2; quad 1 gets 4, 5, 6, 6, 5, 7.
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
        }
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
    ~BareLoop() { glDeleteBuffers(2, _buffers); }

    void draw(float degrees) {
        for (size_t i = 0; i < _quads.size(); ++i) {
            const Transform turn = Transform::of(placeOf(static_cast<int>(i)), degrees);
            for (int corner = 0; corner < 4; ++corner) {
                // The bits of the corner give its place: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1), 3
                // is (1, 1). Taking 0.5 away makes the quad turn about its middle.
                const Vec2 unit(corner & 1, corner >> 1);
                _quads[i][corner] = {turn * ((unit - 0.5f) * static_cast<float>(Side)), {unit.x, 1 - unit.y}, {}};
            }
        }
        const glm::mat4 projection = glm::ortho(0.0f, windowSize().width, 0.0f, windowSize().height);
        const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glClear(GL_COLOR_BUFFER_BIT);
        programs::get(programs::Standard)->use(&projection[0][0]);
        _texture.bind();
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        // Fresh storage each frame spares the driver a wait for a GPU that may still read the
        // last.
        glBufferData(GL_ARRAY_BUFFER, std::span(_quads).size_bytes(), _quads.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_quads.size() * 6), GL_UNSIGNED_INT, nullptr);
    }

private:
    Texture& _texture;
    std::vector<Quad> _quads;
    GLuint _buffers[2] = {};
};

double millisecondsOf(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // OpenGL may only queue its commands; without this the clock could stop before the GPU is
    // done.
    director().view()->finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that whatever else the machine is doing slows both alike.
SpriteFigures compare(int count) {
    constexpr int Pixels = static_cast<int>(Side * PixelsPerPoint);
    const auto texture =
        make<Texture>(Bitmap{Pixels, Pixels, Bitmap::Pixels(Pixels * Pixels, Color{120, 98, 49, 128})});
    const Ref<Scene> scene = Scene::create();
    for (int i = 0; i < count; ++i) scene->addChild(make<Sprite>(Picture::whole(texture)))->setPosition(placeOf(i));
    director().replaceScene(scene);
    BareLoop bare(count, *texture);

    SpriteFigures figures{};
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame) {
        // A new angle each frame, so that neither side can reuse the last frame's corners.
        const auto degrees = static_cast<float>(frame + 1);
        const double engineMs = millisecondsOf([&] {
            for (const auto& sprite : scene->children()) sprite->setRotation(degrees);
            director().update(Director::FrameInterval);
            director().draw();
        });
        const double bareMs = millisecondsOf([&] { bare.draw(degrees); });
        if (frame < WarmUpFrames) continue;
        figures.engineMs += engineMs / MeasuredFrames;
        figures.bareMs += bareMs / MeasuredFrames;
    }
    // The bare loop draws past the renderer, so this is the count of the engine's last frame
    // alone.
    figures.drawCalls = director().renderer().drawCalls();
    return figures;
}

}  // namespace

std::optional<SpriteFigures> measureSprites(int count) {
    if (!director().openView("kvbench", windowSize(), View::Mode::Headless)) return std::nullopt;
    const SpriteFigures figures = compare(count);
    // The bare loop's buffers are gone by now: compare() deletes them on its return, while the
    // view is still open.
    director().shutDown();
    return figures;
}

}  // namespace bench
