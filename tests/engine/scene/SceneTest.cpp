/*
 * Drives a live director, scene graph and action system step by step, then checks positions,
 * counts and the order of callbacks. Both suite names are aliases of one fixture, so every test
 * here works on the same kind of scene, director and step(). Order is made visible by a list of
 * strings: callbacks and the hooks of a logging node append to it, and the whole list is compared
 * at the end. That catches events that are missing or come too often as well as those out of
 * order.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Tasks.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

using testing::ElementsAre;
using SceneGraph = EngineTest;
using Actions = EngineTest;
using Log = std::vector<std::string>;

// Keeps a reference to the log and still writes to it while being destroyed, so the log has to
// outlive each probe.
struct Probe : Node {
    Probe(Log& log, std::string name) : log(log) { setName(std::move(name)); }
    ~Probe() override { log.push_back("free " + name()); }
    void onEnter() override { log.push_back("enter " + name()); }
    void onExit() override { log.push_back("exit " + name()); }
    Log& log;
};

TEST_F(SceneGraph, PointsMapThroughAnchorScaleRotationAndSkew) {
    Node* outer = scene().addChild(Node::create());
    outer->setSize({100, 40});
    outer->setAnchor(anchor::Middle);
    outer->setPosition({200, 200});
    outer->setScale(2);
    outer->setRotation(90);
    // The anchor is the local point (50, 20), which lies at (200, 200). The point tested is 50 to
    // the right of it, 100 after scaling, and a clockwise quarter turn makes right into down:
    // (200, 200 - 100).
    EXPECT_THAT(outer->toWorld({100, 20}), IsAt(200, 100)) << "a positive angle turns clockwise";

    Node* inner = outer->addChild(Node::create());
    inner->setSkew({45, 0});
    // The way out and back through the outer node cancels its transform, which leaves the skew
    // alone: x grows by y * tan(45°), so (0, 10) becomes (10, 10).
    EXPECT_THAT(outer->toLocal(inner->toWorld({0, 10})), IsAt(10, 10));

    Layer* layer = scene().addChild(Layer::create());
    layer->setScale(0.5f);
    EXPECT_THAT(layer->toWorld({0, 0}), IsAt(240, 144)) << "a layer shrinks towards its middle";
    layer->setScale(0);
    // At scale zero the layer has no inverse transform. Even the middle, the point it shrinks
    // onto, must not count as a hit.
    EXPECT_FALSE(layer->hitTest({480, 288}));
}

TEST_F(SceneGraph, AReplacedSceneIsGoneBeforeTheNextEntersAndAPushedOverOneComesBack) {
    Log log;
    scene().addChild(make<Probe>(log, "a"));
    director().hooks().scene = [&] { log.push_back("hook"); };
    director().replaceScene(Scene::create(make<Probe>(log, "b")));
    step();
    director().pushScene(Scene::create(make<Probe>(log, "c")));
    step();
    director().popScene();
    step();
    // Replacing exits and frees the old scene before the new one enters. Pushing only exits "b",
    // so there is no "free b", and popping frees "c" and lets "b" enter again. The hook follows
    // each finished change.
    EXPECT_THAT(log, ElementsAre("enter a", "exit a", "free a", "enter b", "hook", "exit b", "enter c", "hook",
                                 "exit c", "free c", "enter b", "hook"));
    // Frees the probe that is left while the log still exists; without it the destructor would
    // write to a dead reference. Only after this can the count of live nodes be zero.
    director().shutDown();
    EXPECT_EQ(Node::liveCount(), 0);
}

TEST_F(SceneGraph, ANodeMayRemoveItselfInACallbackAndHearsNothingAfterwards) {
    Log log;
    Node* node = scene().addChild(make<Probe>(log, "n"));
    // The callback reads the node's name after removing it, so the node has to stay alive until
    // the callback returns: "free n" comes after "still n". The rest of the sequence and the timer
    // are dropped with it, and the raw pointer dangles after the step.
    node->runAction(act::sequence({act::call([&] {
                                       node->removeFromParent();
                                       log.push_back("still " + node->name());
                                   }),
                                   act::call([&] { log.push_back("next step"); })}));
    node->schedule("timer", 0, [&](float) { log.push_back("timer"); });
    step(0.1f);
    EXPECT_THAT(log, ElementsAre("enter n", "exit n", "still n", "free n"));
}

TEST_F(SceneGraph, AnAbsentTagIsReportedOnceAndGivesAHarmlessStandIn) {
    scene().setName("page");
    scene().get<Layer>(7).setPosition({1, 1});
    scene().get<Layer>(7).addChild(Node::create());
    EXPECT_THAT(missingNames(), ElementsAre("Layer #7 in page"));
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(SceneGraph, TouchesGoFromTopToBottomUntilOneIsSwallowed) {
    Log log;
    const auto listen = [&](const std::string& name, int zOrder, bool claims, bool swallows) {
        Node* node = scene().addChild(Node::create(), zOrder);
        // The comma operator logs the name and then returns whether the node claims the touch.
        node->addTouchListener({.began = [&log, name, claims](const Touch&) { return log.push_back(name), claims; },
                                .ended = [&log, name](const Touch&) { log.push_back(name + " up"); },
                                .swallows = swallows});
        return node;
    };
    // "passes" would swallow but claims nothing, so the touch goes on. Of the two nodes at order 2
    // the later one hears first, "swallows" ends the round before "covered", and the invisible
    // node is left out although it is topmost.
    listen("passes", 3, false, true);
    listen("covered", -1, true, true);
    listen("swallows", 0, true, true);
    listen("shares", 2, true, false);
    Node* leaves = listen("leaves", 2, true, false);
    listen("hidden", 9, true, true)->setVisible(false);
    int claims = 0;
    director().hooks().touch = [&](const Touch&) { ++claims; };

    director().touchDown({1, 1});
    // A node removed between down and up gets no "up", and neither does "passes", which never
    // claimed the touch. The three claims are those of "leaves", "shares" and "swallows".
    leaves->removeFromParent();
    director().touchUp({1, 1});
    EXPECT_THAT(log, ElementsAre("passes", "leaves", "shares", "swallows", "shares up", "swallows up"));
    EXPECT_EQ(claims, 3);
}

TEST_F(SceneGraph, TimersFollowTheTimeScaleAndStandStillWhilePaused) {
    int ticks = 0, global = 0, tasks = 0;
    scene().schedule("clock", 1, [&](float) { ++ticks; });
    auto timer = director().scheduler().every(Director::FrameInterval, [&](float) { ++global; });
    step(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(global, 600);

    // Dropping the handle ends the global timer, so its count stays at 600 through all later
    // steps.
    timer = nullptr;
    director().setTimeScale(2);
    // At double speed one second gives the clock two ticks: 10 + 2 = 12.
    step(1);
    EXPECT_EQ(ticks, 12);

    director().pause();
    // Work handed to the main thread still runs while the director is paused; only timers stand
    // still.
    runOnMainThread([&] { ++tasks; });
    step(5);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(global, 600);
    EXPECT_EQ(tasks, 1);
}

TEST_F(Actions, ASequenceCarriesLeftOverTimeSoThatRepeatsDoNotDrift) {
    Node* node = scene().addChild(Node::create());
    // One round lasts 0.1 s and moves by 4, so 5 s give 50 rounds and 200. At 60 frames a second
    // the parts last 1.5 and 4.5 frames. Were each rounded up to whole frames, a round would take
    // 7 instead of 6 and end near 171.
    node->runAction(act::forever(act::sequence({act::moveBy(0.025f, {1, 0}), act::moveBy(0.075f, {3, 0})})));
    int everyFrame = 0;
    // An action without duration uses up no time, so repeating it must stop after one run a frame:
    // 5 s * 60 = 300.
    node->runAction(act::forever(act::call([&] { ++everyFrame; })));
    step(5);
    EXPECT_NEAR(node->x(), 200, 0.2f);
    EXPECT_EQ(everyFrame, 300);
}

TEST_F(Actions, TheReverseUndoesAndTheCloneRepeats) {
    const Ref<Action> there = act::sequence(
        {act::together({act::moveBy(0.2f, {30, 10}), act::jumpBy(0.3f, {10, 0}, 50, 2), act::scaleBy(0.1f, 2, 4)}),
         act::repeat(act::rotateBy(0.1f, 20), 3), act::skewBy(0.1f, {5, 0}), act::hide()});
    Node* node = scene().addChild(Node::create());
    Node* twin = scene().addChild(Node::create());
    node->runAction(act::sequence({there, there->reverse()}));
    twin->runAction(there->clone());
    // One way takes 0.3 + 3 * 0.1 + 0.1 = 0.7 s, and there and back 1.4 s, so both nodes have
    // finished. The twin ends at 30 + 10 across and 10 up, since a jump lands on its base line,
    // and turned by 3 * 20 degrees.
    step(2);
    EXPECT_THAT(twin->position(), IsAt(40, 10));
    EXPECT_THAT(twin->scale(), IsAt(2, 4));
    EXPECT_FLOAT_EQ(twin->rotation(), 60);
    EXPECT_FALSE(twin->isVisible());
    EXPECT_THAT(node->position() + node->skew() + Vec2(node->rotation()), IsAt(0, 0));
    EXPECT_THAT(node->scale(), IsAt(1, 1));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 0);
    // An absolute move cannot tell where it began, so it has no reverse, and neither has a
    // sequence that contains it.
    EXPECT_FALSE(act::sequence({act::moveTo(1, {0, 0})})->reverse());
}

TEST_F(Actions, WaitWhileTheirNodeIsOutOfTheScene) {
    const Ref<Node> node = Node::create();
    node->setRotation(350);
    node->runAction(act::together({act::rotateTo(1, 10), act::fadeOut(1)}));
    step(1);
    scene().addChild(node);
    step(0.5f);
    // From 350 to 10 the shorter way is 20 degrees through 360, so halfway the node stands at 0.
    EXPECT_NEAR(node->rotation(), 0, 0.1f) << "it turns the shorter way";
    // With false the node keeps its actions, and the local reference keeps the node. The second
    // spent outside the scene does not count: the fade resumes at half, about 128, and ends after
    // another 0.5 s.
    node->removeFromParent(false);
    step(1);
    EXPECT_NEAR(node->opacity(), 128, 1);
    scene().addChild(node);
    step(0.5f);
    EXPECT_EQ(node->opacity(), 0);
}

}  // namespace
}  // namespace eng
