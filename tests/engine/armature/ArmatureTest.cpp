/*
 * Plays a small two-bone figure written as JSON and checks what is heard, where the bones are and
 * what is drawn. Each test gets a package folder with the figure and its sheet of colours, and an
 * empty scene; show adds an armature whose callbacks append to one list, and run passes a single
 * frame of the given length and hands that list over. At ten frames a second, a tenth of a second
 * is one frame of a movement, which is how the expected lists are worked out.
 */
#include "engine/armature/Armature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "tests/support/Eventually.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A red hand, drawn first, hangs on a red body; the hand's second picture is green. Ten frames a second.
constexpr const char* Doll = R"({"name": "doll", "texture": "doll0.png", "box": [-10, 0, 20, 40],
  "bones": [
    {"parent": 1, "rest": {"x": 20}, "pictures": [{"pixels": [1, 1, 2, 2], "box": [0, 0, 10, 10]},
                                                  {"pixels": [5, 1, 2, 2], "box": [0, 0, 10, 10]}]},
    {"pictures": [{"pixels": [1, 1, 2, 2], "box": [-10, 0, 20, 40]}]}],
  "movements": [
    {"name": "idle", "frames": 4, "rate": 10, "loop": true, "events": [[0, "step"]]},
    {"name": "hit", "frames": 10, "rate": 10, "events": [[2, "wind"], [8, "strike"]], "tracks": [
      {"bone": 1, "channel": "x", "keys": [[0, 0], [4, 40], [8, 80, "in"]]},
      {"bone": 1, "channel": "turn", "keys": [[0, 0], [9, 90, "jump"]]},
      {"bone": 0, "channel": "picture", "keys": [[0, 0], [1, 1, "jump"]]}]}]})";

class ArmatureTest : public testing::Test {
protected:
    void SetUp() override {
        files::setSearchPaths({_package.path().string()});
        write("doll.json", Doll);
        Bitmap sheet{8, 4, {}};
        // The left half of the sheet is red and the right half green. The figure's 2 x 2 pictures
        // start at column 1 and column 5, which leaves a pixel of their own colour around each.
        for (int pixel = 0; pixel < 32; ++pixel) sheet.pixels.push_back(pixel % 8 < 4 ? Red : Green);
        ASSERT_TRUE(sheet.savePng((_package.path() / "doll0.png").string()));
        director().replaceScene(make<Scene>());
    }

    void TearDown() override {
        director().shutDown();
        forgetMissing();
    }

    // The stream is a temporary, so the file is flushed and closed before the statement ends and
    // can be loaded at once.
    void write(const std::string& file, const std::string& text) { std::ofstream(_package.path() / file) << text; }

    // Puts an armature on the scene and notes its events in `heard`.
    Armature* show(const std::string& file = "doll.json", const std::string& name = "doll") {
        Armature* armature = director().runningScene()->addChild(Armature::create(file, name));
        armature->setFrameCallback([this](const std::string& event) { heard.push_back(event); });
        armature->setMovementCallback([this](MovementEvent event, const std::string& movement) {
            // The event's value is the index into these words, so they must stay in the order of
            // the MovementEvent values.
            heard.push_back(std::array{"start ", "complete ", "loop "}[static_cast<int>(event)] + movement);
        });
        return armature;
    }

    // What was heard in one frame of that length.
    std::vector<std::string> run(float seconds) {
        director().update(seconds);
        // Taking the list also empties it, so each call returns just what came since the last one.
        return std::exchange(heard, {});
    }

    static constexpr Color Red{255, 0, 0}, Green{0, 255, 0};
    std::vector<std::string> heard;

private:
    TempDir _package;
};

TEST_F(ArmatureTest, SendsEachEventOnceAndInOrderHoweverLongTheFrame) {
    Armature* doll = show();
    doll->play("hit");
    // Playing calls nothing back by itself; the start is told in the next update.
    EXPECT_THAT(heard, IsEmpty());
    // A quarter of a second is 2.5 frames, which passes "wind" at frame 2 but not "strike" at
    // frame 8.
    EXPECT_THAT(run(0.25f), ElementsAre("start hit", "wind"));
    EXPECT_THAT(run(5), ElementsAre("strike", "complete hit"));
    EXPECT_EQ(doll->currentFrame(), 9);
    // A movement that has completed stays on its last frame, and resuming does not run it again.
    doll->resume();
    EXPECT_THAT(run(5), IsEmpty());

    doll->play(0);
    // Nine frames of a movement of four: it goes round at 4 and at 8, and the event on frame 0 is
    // sent again after each round.
    EXPECT_THAT(run(0.9f), ElementsAre("start idle", "step", "loop idle", "step", "loop idle", "step"));
    doll->play(0, Armature::Loop::Once);
    // The loop given to play overrides the file in both directions: "idle" loops there and ends
    // here, and "hit" below ends there and loops here.
    EXPECT_THAT(run(0.9f), ElementsAre("start idle", "step", "complete idle"));
    doll->play(1, Armature::Loop::Forever);
    EXPECT_THAT(run(1.1f), ElementsAre("start hit", "wind", "strike", "loop hit"));
}

TEST_F(ArmatureTest, HoldsResumesSeeksAndChangesSpeed) {
    Armature* doll = show();
    doll->play("hit");
    doll->holdAt(99);
    // A frame past the end is brought back to the last one, here from 99 to 9.
    EXPECT_EQ(doll->currentFrame(), doll->frameCount() - 1);
    doll->holdAt(3);
    // While held, not even the start is sent; it waits for the resume below.
    EXPECT_THAT(run(5), IsEmpty());

    doll->setSpeed(0.5f);
    doll->resume();
    // Half a second at half speed is 2.5 frames, from 3 to 5.5. "wind" at frame 2 lies before the
    // held frame and is not sent.
    EXPECT_THAT(run(0.5f), ElementsAre("start hit"));
    EXPECT_EQ(doll->currentFrame(), 5);

    doll->playFrom(8);
    // The event on the very frame that is jumped to is still sent, and jumping within a movement
    // does not start it anew.
    EXPECT_THAT(run(0.1f), ElementsAre("strike"));
    doll->stop();
    doll->resume();
    EXPECT_THAT(run(5), IsEmpty());
}

TEST_F(ArmatureTest, BonesFollowTheirKeysAndTheirParents) {
    Armature* doll = show();
    doll->play("hit");
    // The hand rests 20 to the right of the body. At frame 6 the body is halfway from 40 to 80,
    // but the "in" easing has covered a quarter of the way: 40 + 10 + 20 = 70. At frame 9 the body
    // stands at 80 and the turn has jumped to 90 degrees, clockwise, which swings the hand from
    // its right to below it.
    const std::pair<int, Vec2> handAtFrame[] = {{0, {20, 0}}, {2, {40, 0}}, {6, {70, 0}}, {9, {80, -20}}};
    for (const auto& [frame, place] : handAtFrame) {
        doll->holdAt(frame);
        EXPECT_LT(glm::distance(doll->colliderOutlines().at(0)[0], place), 0.01f) << "frame " << frame;
    }
}

TEST_F(ArmatureTest, StandsOnItsOriginUntilAnchored) {
    Armature* doll = show();
    doll->setPosition({100, 100});
    EXPECT_EQ(doll->bounds(), (Rect{90, 100, 20, 40}));
    EXPECT_EQ(doll->toWorld({0, 0}), Vec2(100, 100));
    doll->setAnchor(anchor::Middle);
    // The box is 40 high, so putting its middle on y = 100 makes it start at 80.
    EXPECT_EQ(doll->bounds(), (Rect{90, 80, 20, 40}));
}

TEST_F(ArmatureTest, ACallbackMayPlayAgainOrRemoveTheArmature) {
    Weak<Armature> doll = show();
    doll->setFrameCallback([&](const std::string&) {
        // The callback replaces itself while it is running and then still uses what it captured,
        // so the armature must keep the running function alive until it returns.
        doll->setFrameCallback({});
        doll->play("idle");
    });
    doll->play("hit");
    // Neither the rest of "hit" nor the seconds left in this long frame go on after the callback:
    // "idle" starts in the next update.
    EXPECT_THAT(run(5), ElementsAre("start hit"));
    EXPECT_THAT(run(0.1f), ElementsAre("start idle"));

    doll->setFrameCallback([&](const std::string&) { doll->removeFromParent(); });
    doll->play("hit");
    // The scene held the last reference, so the armature is gone once the update is over, and no
    // completion follows.
    EXPECT_THAT(run(5), ElementsAre("start hit"));
    EXPECT_FALSE(doll);

    doll = show();
    // The movement loops in the file, yet here it ends after one round of 0.4 seconds and takes
    // the armature with it.
    doll->playAndRemove(0);
    run(1);
    EXPECT_FALSE(doll);
}

TEST_F(ArmatureTest, KeepsPlayingUnderANewParent) {
    // The strong reference keeps the armature alive between its two parents.
    const Ref<Armature> doll = show();
    doll->play("hit");
    doll->removeFromParent();
    director().runningScene()->addChild(doll);
    EXPECT_THAT(run(0.25f), ElementsAre("start hit", "wind"));
}

TEST_F(ArmatureTest, WhatIsMissingIsReportedOnceAndCompletes) {
    Armature* doll = show();
    for (int time = 0; time < 2; ++time) {
        doll->play("dance", Armature::Loop::Forever);
        // A movement that does not exist completes at once even when asked to loop, so code that
        // waits for its end is not left hanging.
        EXPECT_THAT(run(0.01f), ElementsAre("start dance", "complete dance"));
    }
    show("absent.json", "ghost")->play("att");
    EXPECT_THAT(run(0.01f), ElementsAre("start att", "complete att"));
    EXPECT_THAT(missingNames(), testing::UnorderedElementsAre("doll:dance", "absent.json", "ghost"));
}

TEST_F(ArmatureTest, RefusesBrokenFiles) {
    // In order: text cut short, two bones that are each other's parent, a parent that does not
    // exist, a movement without frames, a track for a bone beyond the last, a track without keys,
    // and an unknown channel.
    for (const char* members : {
             R"("bones": [)",
             R"("bones": [{"parent": 1}, {"parent": 0}])",
             R"("bones": [{"parent": 7}, {}])",
             R"("movements": [{"frames": 0}])",
             R"("bones": [{}], "movements": [{"tracks": [{"bone": 1, "channel": "x", "keys": [[0, 0]]}]}])",
             R"("bones": [{}], "movements": [{"tracks": [{"bone": 0, "channel": "x", "keys": []}]}])",
             R"("bones": [{}], "ambient": {"tracks": [{"bone": 0, "channel": "z", "keys": [[0, 0]]}]})",
         }) {
        write("broken.json", std::string(R"({"name": "broken", )") + members + "}");
        EXPECT_FALSE(armatures::load("broken.json")) << members;
    }
    EXPECT_THAT(missingNames(), ElementsAre("broken.json"));
}

// Each bone hangs on the next, and the last on nothing, so that parents come after their children in the file.
TEST_F(ArmatureTest, ALongChainOfBonesIsOrderedInOnePass) {
    constexpr int Bones = 600'000;
    std::string bones;
    for (int bone = 0; bone < Bones; ++bone) bones += fmt::format(R"({{"parent": {}}},)", bone + 1 < Bones ? bone + 1 : -1);
    bones.pop_back();
    write("chain.json", R"({"name": "chain", "bones": [)" + bones + "]}");
    ASSERT_TRUE(armatures::load("chain.json"));
    // Bone 0 hangs on 1, 1 on 2 and so on, so the one valid order is the reverse of the file's.
    // Walking up to the root anew from each bone would take some 180 billion steps here.
    const auto& order = armatures::find("chain")->parentsFirst;
    ASSERT_EQ(order.size(), Bones);
    EXPECT_EQ(order.front(), Bones - 1);
    EXPECT_TRUE(std::ranges::is_sorted(order, std::greater()));

    // A loop at the far end of a long chain is still found.
    write("loop.json", R"({"name": "loop", "bones": [)" + bones.substr(0, bones.rfind('-')) + "0}]}");
    // Cutting at the last minus sign turns the final parent from -1 into 0, which closes the chain
    // into a ring without a root.
    EXPECT_FALSE(armatures::load("loop.json"));
}

TEST_F(ArmatureTest, LoadsInTheBackgroundAndOutlivesUnloading) {
    int done = 0;
    armatures::loadInBackground("doll.json", [&] { ++done; });
    armatures::loadInBackground("absent.json", [&] { ++done; });
    ASSERT_TRUE(eventually([&] {
        // Completions are run from here, so the wait has to keep running them. The absent file
        // must call back too, or the count never reaches 2.
        runMainThreadTasks();
        return done == 2;
    }));
    EXPECT_TRUE(Armature::create("doll")->hasFigure());

    Armature* doll = show();
    armatures::unload("doll.json");
    // Unloading takes the figure from armatures created later, while the one already on the scene
    // keeps its own and plays to the end.
    EXPECT_FALSE(Armature::create("doll")->hasFigure());
    doll->play("hit");
    EXPECT_THAT(run(5), ElementsAre("start hit", "wind", "strike", "complete hit"));
}

TEST_F(ArmatureTest, DrawsItsBonesBetweenItsChildrenAndGreysAndFadesAsAWhole) {
    ASSERT_TRUE(director().openView("", director().designSize(), View::Mode::Headless));
    const auto colorAt = [](int x, int y) {
        awaitPictures();
        director().draw();
        const Bitmap frame = director().view()->readPixels();
        return frame.at(x, frame.height - 1 - y).withAlpha(255);
    };
    Armature* doll = show();
    doll->setPosition({100, 100});
    doll->play("hit");
    doll->holdAt(1);
    // At frame 1 the body has moved by 10 and covers x from 100 to 120. The hand covers 130 to 140
    // and has changed to its green picture.
    EXPECT_EQ(colorAt(110, 120), Red);
    EXPECT_EQ(colorAt(135, 105), Green);

    // The child's body covers x from 95 to 115, so it shares the tested point with the parent's: a
    // negative order puts it behind the bones, and a positive one in front.
    Armature* child = doll->addChild(Armature::create("doll"), -1);
    child->setX(5);
    child->setColor(Color::Black);
    EXPECT_EQ(colorAt(110, 120), Red);
    child->setZOrder(1);
    EXPECT_EQ(colorAt(110, 120), Color::Black);
    child->removeFromParent();

    doll->setProgram(programs::get(programs::Grey));
    // Grey weighs the channels by brightness: 0.299 x 255 is 76 for red, and 0.587 x 255 is 150
    // for green.
    EXPECT_NEAR(colorAt(110, 120).g, 76, 2);
    EXPECT_NEAR(colorAt(135, 105).r, 150, 2);
    doll->setProgram(nullptr);
    doll->setOpacity(127);
    EXPECT_NEAR(colorAt(135, 105).g, 127, 2);
}

}  // namespace
}  // namespace eng
