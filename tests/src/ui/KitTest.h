/*
 * Supplies a headless window, the loaded game data and an empty scene to each user interface test,
 * together with helpers that touch, step and read the screen. SetUp opens the view before it
 * builds the scene, and TearDown checks for names not found before it clears the shared state.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/DatabaseMgr.h"
#include "data/Language.h"
#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Pictures.h"

// An empty scene in a headless view, with the game's own package. Nothing that a test shows may be missing from it.
struct KitTest : testing::Test {
    void SetUp() override {
        eng::files::setSearchPaths({"assets"});
        // A fatal check, because nothing after it can work without a view.
        ASSERT_TRUE(eng::director().openView("test", eng::windowSize(), eng::View::Mode::Headless));
        DatabaseMgr::getInstance()->initialization();
        QXT_LoadResource(0);
        eng::director().replaceScene(eng::Scene::create());
    }
    void TearDown() override {
        EXPECT_THAT(eng::missingNames(), testing::IsEmpty());
        eng::director().shutDown();
        Singletons::destroyAll();
        eng::forgetMissing();
    }

    static eng::Node& scene() { return *eng::director().runningScene(); }
    static void step(float seconds) {
        // Seconds are rounded to whole frames: 0.1 gives 6 updates, and 0 gives none.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) eng::director().update(1.f / 60);
    }
    static void swipe(eng::Vec2 from, eng::Vec2 to) {
        eng::director().touchDown(from);
        // A tap is a swipe to the same point and sends no move, so it cannot be taken for a drag.
        if (to != from) eng::director().touchMove(to);
        eng::director().touchUp(to);
    }
    static void tap(eng::Vec2 point) { swipe(point, point); }
    static void tap(const eng::Node& node) { tap(node.worldBounds().centre()); }
    static eng::Color pixel(eng::Vec2 point) {
        awaitPictures();
        eng::director().draw();
        const auto frame = eng::director().view()->readPixels();
        // Points count from the bottom and image rows from the top: at a height of 576, y = 100 is
        // row 475. Alpha is set to full so that comparisons see the colour alone.
        return frame.at(int(point.x), frame.height - 1 - int(point.y)).withAlpha(255);
    }
    // The texts and pictures on show from the node down.
    static std::vector<std::string> shown(eng::Node& root) {
        std::vector<std::string> found;
        root.forEachVisible([&](eng::Node& node) {
            eng::NodeInfo info;
            node.describe(info);
            for (const std::string& name : {info.image, info.text}) {
                if (!name.empty()) found.push_back(name);
            }
        });
        return found;
    }

    LogRecorder log;
};
