/*
 * Plays small dramas written as text and compares what trigger actions and conditions leave behind
 * with tables, then judges two grid effects by their pixels. A shorthand line goes through entryOf
 * into a scene file, play loads it as a TriggerMsgLayer and steps a frame, and the test steps
 * further before it reads a value back by node tag. As play throws the last drama away, a table
 * row starts from fresh nodes.
 */
#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/scene/DrawNode.h"
#include "engine/stage/TriggerManager.h"
#include "scripting/TriggerMsgLayer.h"
#include "scripting/effects/CSuckAction.h"
#include "scripting/effects/RotateGrid.h"
#include "scripting/triggers/TriggerParts.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

// "TMoveTo Tag=1 x=5" as an entry of a scene file.
std::string entryOf(const std::string& shorthand) {
    // TMoveTo Tag=1 x=5 becomes class TMoveTo with the items Tag, of value 1, and x, of value 5.
    // Values go into the JSON as they stand, so a string brings its own quotes, as in
    // Key="UpSpeed", and may hold no space.
    std::istringstream words(shorthand);
    std::string name;
    words >> name;
    std::vector<std::string> items;
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        items.push_back(
            fmt::format(R"({{"key": "{}", "value": {}}})", word.substr(0, equals), word.substr(equals + 1)));
    }
    return fmt::format(R"({{"class": "{}", "dataitems": [{}]}})", name, fmt::join(items, ","));
}

class TriggerClasses : public EngineTest {
protected:
    TriggerClasses() {
        files::setSearchPaths({package.path(), std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"});
        // Entries name their classes by text, so these are registered before a drama is loaded.
        // The child with tag 5 in pop.json is there for the PlayUIAnimation row, which reads its
        // scale of 3.
        registerTriggerClasses();
        package.write("pop.json", R"({"type": "Panel", "children": [{"type": "Panel", "tag": 5}],
            "animations": {"Pop": {"tracks": [{"tag": 5, "keys": [{"t": 0, "scale": 3}]}]}}})");
    }

    // Node 1, at (100, 300), has a figure; nodes 2 and 3 have pictures 28 points wide that touch. The actions run once,
    // in the first frame in which the condition holds; trigger 7, which starts disabled, hides node 3.
    void play(const std::vector<std::string>& actions, const std::string& condition = "NodeAlive") {
        std::vector<std::string> entries;
        std::ranges::transform(actions, std::back_inserter(entries), entryOf);
        package.write("drama.json", fmt::format(R"({{"tag": 100, "children": [
            {{"tag": 1, "at": [100, 300], "attributes": {{"UpSpeed": 2}}, "layout": "pop.json",
              "armature": "animated/ani_quorvel/x001.ExportJson"}},
            {{"tag": 2, "at": [500, 100], "picture": "kit_star.png"}}, {{"tag": 3, "at": [528, 100], "picture": "kit_star.png"}}],
            "triggers": [{{"id": 6, "once": true, "events": [3], "conditions": [{}], "actions": [{}]}},
                         {{"id": 7, "enabled": false, "events": [3], "actions": [{}]}}]}})",
                                                entryOf(condition), fmt::join(entries, ","),
                                                entryOf("SetNodeVisible Tag=3 Visible=0")));
        // Otherwise the nodes of the last row would stay beside the new ones under the same tags.
        scene().removeAllChildren();
        scene().addChild(TriggerMsgLayer::create("drama.json", {}, true));
        // One frame has passed when play returns, so with the default condition the actions have
        // begun before the seconds of a row are stepped.
        step();
    }
    // The node must exist; a row about its absence asks stage::nodeByTag itself, as SuckEffects
    // does.
    static StageNode& node(int tag = 1) { return *stage::nodeByTag(tag); }
};

TEST_F(TriggerClasses, EachActionLeavesItsNodeAsItsKeysSay) {
    const auto x = [] { return node().x(); };
    const auto y = [] { return node().y(); };
    const auto angle = [] { return node().rotation(); };
    const auto scaleY = [] { return node().scaleY(); };
    const auto skewX = [] { return node().skew().x; };
    const auto speed = [] { return node().attributes()->at("UpSpeed"); };
    // TMoveBy with IsReverse=1 and IsRepeatForever=1 goes out and back in 2 seconds, so after 3 it
    // is out again at 110; IsRepeatForever alone moves once and stays at 110. SequenceMoveTo waits
    // 1 second, reaches 300 at second 2 and is halfway back to 0 at 2.5, hence 150. TSkewBy heeds
    // the key spelled SKewX, hence 20 and not 5.
    const struct {
        // All of them go into trigger 6, so StopAllActions can stop a move that the same row has
        // just started.
        std::vector<std::string> actions;
        float seconds;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {{"TMoveTo Tag=1 Duration=1 x=200 y=0"}, 0.5f, x, 150},
        {{"TMoveTo Tag=9 Duration=1 x=200 y=0", "FadeActions Tag=9", "VortexAction Tag=9", "DramaPlay Tag=9"},
         1,
         x,
         100},
        {{"TMoveBy Tag=1 Duration=1 x=10 IsRepeatForever=1"}, 3, x, 110},
        {{"TMoveBy Tag=1 Duration=1 x=10 IsReverse=2"}, 3, x, 100},
        {{"TMoveBy Tag=1 Duration=1 x=10 IsReverse=1 IsRepeatForever=1"}, 3, x, 110},
        {{"TMoveBy Tag=1 Duration=0 x=10 IsReverse=1 IsRepeatForever=1"}, 1, x, 100},
        {{"TRotateTo Tag=1 Duration=1 DeltaAngle=45"}, 1, angle, 45},
        {{"TRotateBy Tag=1 Duration=1 DeltaAngle=400"}, 1, angle, 400},
        {{"TScaleTo Tag=1 Duration=1 ScaleX=2 ScaleY=3"}, 1, scaleY, 3},
        {{"TScaleBy Tag=1 Duration=1 ScaleX=2 ScaleY=4 IsReverse=1"}, 2, scaleY, 1},
        {{"TSkewTo Tag=1 Duration=1 SkewX=20"}, 1, skewX, 20},
        {{"TSkewBy Tag=1 Duration=1 SKewX=20 SkewX=5"}, 1, skewX, 20},
        {{"SequenceMoveTo Tag=1 DelayTime=1 EndX=300 EndDuration=1 StartX=0 StartDuration=1"}, 2.5f, x, 150},
        {{"SequenceMoveToAndChangePositionY Tag=1 DelayTime=1 EndX=300 EndDuration=1 StartX=0 StartDuration=1 "
          "MinPositonY=40 MaxPositonY=40"},
         4,
         [] { return node().x() + node().y(); },
         340},
        {{"JumpAction Tag=1 RiseHeight=50 RiseTime=0.5 RotationTo=-10"}, 1, y, 350},
        {{"FallAction Tag=1 FallTimeParam=600 FallTo=100"}, 0.25f, y, 200},
        {{"FallAction Tag=1 FallTimeParam=0 FallTo=100"}, 0.1f, y, 100},
        {{R"(ChangeDoubleAttribute Tag=1 Key="UpSpeed" Value=5 ChangeType=0 Limit=0)"}, 0, speed, 0},
        {{R"(ChangeDoubleAttribute Tag=1 Key="UpSpeed" Value=5 ChangeType=2 Limit=2)"}, 0, speed, 7},
        {{R"(ChangeDoubleAttribute Tag=1 Key="Other" Value=5 ChangeType=1 Limit=1)"}, 0, speed, 0},
        {{R"(AddAccToPositionY Tag=1 ComName="attributes" Key="UpSpeed" Acceleration=60)"}, 0, y, 297},
        {{R"(AddAccToPositionY Tag=2 ComName="attributes" Key="UpSpeed" Acceleration=60)"},
         0,
         [] { return node(2).y(); },
         100},
        {{"TMoveBy Tag=1 Duration=1 x=10", R"(StopAllActions Tags="2,1")"}, 1, x, 100},
        {{"FadeActions Tag=1 Duration=1 FadeType=0"}, 0.2f, [] { return node().opacity(); }, 51},
        {{"SetNodeVisible Tag=1 Visible=2"}, 0, [] { return node().isVisible(); }, 0},
        {{"TriggerState ID=7 State=1"}, 0.1f, [] { return node(3).isVisible(); }, 0},
        {{"TriggerState ID=7 State=2", "TriggerState ID=8 State=1"},
         0,
         [] { return triggers().find(7) != nullptr; },
         0},
        {{R"(ArmaturePlayAction Tag=1 componentName="armature" AnimationName="run")"},
         0,
         [] { return node().render<Armature>("armature")->movementName() == "run"; },
         1},
        {{R"(PlayUIAnimation UIJsonName="pop.json" AnimationName="Pop")"},
         0.1f,
         [] { return node().get(5).scaleX(); },
         3},
        {{"RemoveScene Tag=100"}, 0.1f, [] { return scene().children().size(); }, 0},
        {{"SuckEffects Tag=1 Duration=0"}, 0.1f, [] { return stage::nodeByTag(1) != nullptr; }, 0},
    };
    for (const auto& [actions, seconds, read, expected] : cases) {
        play(actions);
        step(seconds);
        // The tolerance is 0.1 plus 1.7 percent, a little more than a sixtieth, to let the extra
        // frame of play pass: 150 may be off by 2.65. A yes or no still has to be right, as 1 may
        // be off by just 0.117.
        EXPECT_NEAR(read(), expected, 0.1f + 0.017f * std::abs(expected)) << actions.front();
    }
}

TEST_F(TriggerClasses, EachConditionHoldsWhenItsKeysSay) {
    // The pictures are 28 wide and 28 apart, so they share an edge, which counts as a collision.
    // An offset of -1, or a list that also names the absent node 9, makes the condition fail.
    const std::string touching = R"(RectangleCollisionTest Tag_A=2 ComName_A="picture" ComName_B="picture" )";
    const std::string attackEnded = R"(ArmatureActionState Tag=1 componentName="armature" AnimationName="att" )";
    // NodeInRect includes its edge: 50 + 50 reaches the node's x of 100, while 49 + 50 stops at
    // 99. NodeAlive holds for tag 9, which no node has.
    const std::tuple<std::string, float, bool> conditionSecondsHolds[] = {
        {"TimeElapsed TotalTime=2", 1.9f, false},
        {"TimeElapsed TotalTime=2", 2.1f, true},
        {"NodeInRect Tag=1 originX=50 originY=300 sizeWidth=50", 0, true},
        {"NodeInRect Tag=1 originX=49 originY=300 sizeWidth=50", 0, false},
        {"NodeVisible Tag=1 Visible=5", 0, true},
        {"NodeVisible Tag=9 Visible=0", 0, false},
        {"NodeAlive Tag=9", 0, true},
        {touching + R"(Tags="3")", 0, true},
        {touching + R"(Tags="3" BOffsetX=-1)", 0, false},
        {touching + R"(Tags="9,3")", 0, false},
        {attackEnded + "ActionType=1", 0.1f, false},
        {attackEnded + "ActionType=1", 3, true},
        {attackEnded, 3, false},
    };
    for (const auto& [condition, seconds, holds] : conditionSecondsHolds) {
        // The action hides node 2, so its visibility tells whether the condition has held at some
        // time so far.
        play({"SetNodeVisible Tag=2 Visible=0"}, condition);
        // The movement starts after the first frame; it is still running 0.1 seconds later and has
        // ended by 3.
        node().render<Armature>("armature")->play("att");
        step(seconds);
        EXPECT_EQ(!node(2).isVisible(), holds) << condition << " after " << seconds;
    }
    // A piece that is no number, and the empty one after the last comma, become 0 instead of being
    // dropped.
    EXPECT_THAT(parseTagList("3,x,7,"), testing::ElementsAre(3, 0, 7, 0));
}

TEST_F(TriggerClasses, TheVortexTwistsItsTargetAndEndsOnce) {
    const Ref<Layer> target = Layer::create();
    DrawNode* bar = target->addChild(DrawNode::create());
    // The bar runs through the middle, (480, 288). Once twisted, its red is gone from (640, 288)
    // and found at (480, 448), also 160 points away but straight above.
    bar->addRect({0, 278, 960, 20}, Red);
    int ends = 0;
    const auto vortex =
        RotateGrid::create({.duration = 20, .angleSpeed = 3, .radiusSpeed = 1, .onOver = [&] { ++ends; }});
    vortex->setTarget(target);
    scene().addChild(vortex);
    EXPECT_THAT(drawnAt({640, 288}), Looks(Red));

    step(1);  // 160 points from the middle, the bar has now turned by about a quarter
    EXPECT_THAT(drawnAt({640, 288}), Looks(Color::Black));
    EXPECT_THAT(pixel(480, 448), Looks(Red));
    // With the second before, 21 seconds have passed, more than the duration of 20, so the vortex
    // has called onOver and left the scene.
    step(20);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scene().children().empty());
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(TriggerClasses, TheSuckDrawsAPictureIntoItsPoint) {
    GridNode* grid = scene().addChild(GridNode::create());
    grid->addChild(ColorLayer::create(Red));
    grid->runAction(CSuckAction::create(100, 100, 2, {480, 288}));
    EXPECT_THAT(drawnAt({20, 20}), Looks(Red));
    step(0.4f);
    // The corner, far from the point, empties first, while (400, 250), about 90 points from it, is
    // still covered.
    EXPECT_THAT(drawnAt({20, 20}), Looks(Color::Black));
    EXPECT_THAT(pixel(400, 250), Looks(Red));
    step(1);
    EXPECT_THAT(drawnAt({400, 250}), Looks(Color::Black));
}

}  // namespace
}  // namespace eng
