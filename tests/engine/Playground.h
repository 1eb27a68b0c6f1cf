/*
 * Gives each test a headless engine of its own: SetUp searches for assets in the test's folder
 * alone and starts an empty scene, and TearDown shuts the director down and empties the list of
 * missing names, so that neither reaches the next test. Tests write assets, pass time with step
 * and look at the result with pixel.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

// A running scene in a headless view, with an asset folder of its own.
class Playground : public testing::Test {
protected:
    void SetUp() override {
        eng::files::setSearchPaths({assets.path()});
        ASSERT_TRUE(eng::director().openView("test", eng::windowSize(), eng::View::Mode::Headless));
        eng::director().replaceScene(eng::Scene::create());
    }
    void TearDown() override {
        eng::director().shutDown();
        eng::forgetMissing();
    }

    eng::Node& scene() { return *eng::director().runningScene(); }
    void step(float seconds) {
        // Time passes in whole frames: 0.05 seconds make three, and less than half a frame makes
        // none.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) eng::director().update(1.f / 60);
    }
    eng::Color pixel(eng::Vec2 point) {
        eng::director().draw();
        const auto frame = eng::director().view()->readPixels();
        return frame.at(int(point.x), frame.height - 1 - int(point.y)).withAlpha(255);
    }
    // Upright stripes of 8 x 8 points each.
    void writePicture(const std::string& name, const std::vector<eng::Color>& stripes) {
        eng::Bitmap bitmap{16 * int(stripes.size()), 16};
        // Three stripes make rows of 48 pixels, so pixel 50 is in column 2 and takes the first
        // colour.
        for (int at = 0; at < bitmap.width * 16; ++at) bitmap.pixels.push_back(stripes[at % bitmap.width / 16]);
        assets.write(name, "");
        bitmap.savePng(assets.path() / name);
    }

    TempDir assets;
};
