/*
 * Writes small stage files as JSON, loads them into the scene, sends trigger events and compares
 * what happened as one string. Probe actions add their letter when they run and "~" with the
 * letter when they are removed, so "a~a" means that it ran and was then removed. The trigger
 * system creates the probes itself through registered factories; the tests therefore reach them
 * through static members, which the fixture's constructor clears before each test.
 */
#include "engine/stage/Stage.h"

#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/stage/TriggerManager.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

// Runs the test's function for its "Name", and leaves a trace of what happens to it.
class Probe : public TriggerAction {
public:
    static inline std::string trace;
    static inline std::map<std::string, std::function<void()>> effects;

    void serialize(const Json& settings) override { _name = dataItem(settings, "Name").asString(); }
    bool init() override { return !_name.empty() && trigger(); }
    void removeAll() override { trace += "~" + _name; }
    void done() override {
        // Leaves its mark before running the effect, so whatever the effect removes shows up
        // behind it.
        trace += _name;
        if (effects.contains(_name)) effects[_name]();
    }

private:
    std::string _name;
};

class Gate : public TriggerCondition {
public:
    // Static and not reset by the fixture, so a test that uses the gate has to set it before it
    // sends an event.
    static inline bool isOpen = false;
    bool detect() override { return isOpen; }
};

class Stages : public EngineTest {
protected:
    Stages() {
        triggers().registerClass("Probe", [] { return new Probe; });
        triggers().registerClass("Gate", [] { return new Gate; });
        Probe::effects.clear();
        Probe::trace.clear();
    }

    // A trigger for the Enter event, with a probe for each letter.
    static std::string trigger(int id, std::string_view letters, std::string_view more = "") {
        std::vector<std::string> actions;
        for (const char letter : letters) {
            actions.push_back(
                fmt::format(R"({{"class":"Probe","dataitems":[{{"key":"Name","value":"{}"}}]}})", letter));
        }
        // Doubled braces come out as single ones. The extra text goes in front of "id", so it has
        // to end with a comma of its own, as in "once":true, and the 0 among the events stands for
        // Enter.
        return fmt::format(R"({{{}"id":{},"events":[0],"actions":[{}]}})", more, id, fmt::join(actions, ","));
    }

    StageNode* load(const std::vector<std::string>& entries, std::string_view nodes = "") {
        // Numbers the file by the scene's children, so a stage loaded while an earlier one is
        // still there gets a file of its own.
        const auto file = fmt::format("{}.json", scene().children().size());
        package.write(file, fmt::format(R"({{"children":[{}],"triggers":[{}]}})", nodes, fmt::join(entries, ",")));
        return scene().addChild(stage::load(file));
    }

    static std::string send(TriggerEvent event = TriggerEvent::Enter) {
        triggers().dispatch(event);
        // Takes the trace and empties it, so each call answers for its own event only.
        return std::exchange(Probe::trace, {});
    }
};

TEST_F(Stages, BuildsNodesWithTheirComponentsAndFindsThemByTag) {
    writeStripes("a.png", {Color::White});
    load({}, R"({"tag":1,"at":[100,50],"scale":2,"audio":"a.ogg","attributes":{"UpSpeed":3},
                 "children":[{"tag":2,"at":[10,0],"picture":"a.png","color":"#ff0000"}]})");
    // The child stands at 100 + 2 * 10 = 120 across and 50 up, so the point lies 3 of its units
    // into the picture each way. The white picture takes on the tint.
    EXPECT_EQ(drawnAt({126, 56}), Color::rgb(0xff0000));
    EXPECT_EQ(stage::nodeByTag(1)->audio("audio"), "a.ogg");
    EXPECT_EQ(stage::nodeByTag(1)->attributes()->at("UpSpeed"), 3);
    EXPECT_EQ(stage::nodeByTag(2)->attributes(), nullptr);
    EXPECT_NE(stage::nodeByTag(2)->render<Sprite>("picture"), nullptr);
    EXPECT_EQ(stage::nodeByTag(2)->render("armature"), nullptr);

    package.write("broken.json", "[1]");
    EXPECT_EQ(stage::load("broken.json").get(), nullptr);
    // A file that cannot be used gives null and leaves the current stage in charge of the tags.
    EXPECT_NE(stage::nodeByTag(1), nullptr);
    load({}, R"({"tag":2,"text":"Dawn","armature":"rigs/owl.ExportJson","layout":"a.json","particles":"a.plist"})");
    EXPECT_EQ(stage::nodeByTag(2)->render<Text>("text")->text(), "Dawn");
    EXPECT_EQ(stage::nodeByTag(2)->render<Armature>("armature")->armatureName(), "owl");
    EXPECT_THAT(missingNames(), testing::IsSupersetOf({"rigs/owl.ExportJson", "a.json", "a.plist"}));
    // The earlier stage is still in the scene, but tags are now looked up in the newest one only.
    EXPECT_EQ(stage::nodeByTag(1), nullptr);
    EXPECT_EQ(stage::nodeByTag(2)->render("picture"), nullptr);
}

TEST_F(Stages, EnabledTriggersFireOnTheirEventWhenTheirConditionsHold) {
    load({trigger(1, "ab"), trigger(2, "c", R"("conditions":[{"class":"Gate"}],)"), trigger(3, "d", R"("once":true,)"),
          trigger(4, "e", R"("enabled":false,)"), trigger(5, "f", R"("conditions":[{"class":"Unknown"}],)")});
    Gate::isOpen = false;
    EXPECT_EQ(send(TriggerEvent::Frame), "");
    // Trigger 2 waits for the gate, 4 is disabled, and 5 never fires because its condition's class
    // is unknown. In the next round 1 is switched off and 3 has had its one turn, which leaves
    // "ce".
    EXPECT_EQ(send(), "abd");
    Gate::isOpen = true;
    triggers().find(1)->setEnabled(false);
    triggers().find(4)->setEnabled(true);
    EXPECT_EQ(send(), "ce");
    EXPECT_THAT(missingNames(), testing::ElementsAre("Unknown"));
}

TEST_F(Stages, AnActionMayRemoveTriggersOrBuildTheNextFile) {
    StageNode* next = nullptr;
    Probe::effects["a"] = [] { triggers().remove(1), triggers().remove(2); };
    Probe::effects["d"] = [&] { next = load({trigger(1, "x")}); };
    load({trigger(1, "ab"), trigger(2, "c"), trigger(3, "d"), trigger(4, "e")});
    // While "a" runs it removes triggers 1 and 2, yet "b" still runs because its trigger was
    // already under way, whereas "c" never does. Then "d" loads the next file, which removes
    // triggers 3 and 4 before "e" gets its turn. The new trigger hears only the following event.
    EXPECT_EQ(send(), "a~a~b~cbd~d~e");
    EXPECT_EQ(send(), "x");

    next->removeFromParent();
    step(0.05f);
    EXPECT_EQ(send(), "") << "a drama that is over hears nothing of the next one's events";
}

}  // namespace
}  // namespace eng
