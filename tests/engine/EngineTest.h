#pragma once

#include <gmock/gmock.h>

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempDir.h"

namespace eng {

inline void PrintTo(Color color, std::ostream* out) { *out << fmt::format("({}, {}, {})", color.r, color.g, color.b); }

// A running scene over an empty package, with a headless view for the tests that look at pixels.
class EngineTest : public testing::Test {
protected:
    static constexpr Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

    EngineTest() {
        files::setSearchPaths({package.path()});
        forgetMissing();
        director().replaceScene(Scene::create());
    }
    ~EngineTest() override { director().shutDown(); }

    static Scene& scene() { return *director().runningScene(); }

    static void step(float seconds = Director::FrameInterval) {
        for (long frames = std::lround(seconds / Director::FrameInterval); frames > 0; --frames) {
            director().update(Director::FrameInterval);
        }
    }
    static void tap(Vec2 point) { drag(point, point, 0); }
    static void drag(Vec2 from, Vec2 to, int frames = 10, float restSeconds = 0) {
        director().touchDown(from);
        for (int i = 1; i <= frames; ++i) {
            director().touchMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
        step(restSeconds);
        director().touchUp(to);
        step();
    }

    // Draws a frame, opening the view first if need be.
    void render(Size window = {960, 576}) {
        ASSERT_TRUE(director().openView("test", window, View::Mode::Headless));
        awaitPictures();
        director().draw();
        frame = director().view()->readPixels();
    }
    // Counted from the window's bottom left.
    Color pixel(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
    // Draws a frame and looks at one point of it.
    Color drawnAt(Vec2 point) {
        render();
        return pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // A PNG in the package, of that many pixels.
    void writePicture(const std::string& name, int width, int height, const std::function<Color(int, int)>& paint) {
        Bitmap bitmap{width, height};
        for (int i = 0; i < width * height; ++i) bitmap.pixels.push_back(paint(i % width, i / width));
        package.write(name, "");
        ASSERT_TRUE(bitmap.savePng(package.path() / name));
    }
    void writePicture(const std::string& name, int size, Color color) {
        writePicture(name, size, size, [color](int, int) { return color; });
    }
    // Upright stripes of 8 x 8 points each.
    void writeStripes(const std::string& name, const std::vector<Color>& stripes) {
        writePicture(name, 16 * static_cast<int>(stripes.size()), 16, [&](int x, int) { return stripes[x / 16]; });
    }

    TempDir package;
    Bitmap frame;
};

MATCHER_P(Looks, expected, "looks like " + testing::PrintToString(expected)) {
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 8;
}

MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

}  // namespace eng
