/*
 * Records which events a TriggerMsgLayer raises from its creation to its end, and when it reports
 * that end. The drama has one trigger for each event from 0 to 6, whose Note appends the event's
 * digit to a shared string, and the end callback appends an exclamation mark, so a single
 * comparison checks both the events and their order.
 */
#include "scripting/TriggerMsgLayer.h"

#include "engine/base/Files.h"
#include "engine/stage/TriggerManager.h"
#include "tests/src/StagedTest.h"
#include "tests/support/TempDir.h"

namespace {

// Global because Note objects are made by a registered factory that knows nothing of the test; the
// fixture clears it for each test.
std::string heard;

// Notes the letter that it is given.
struct Note : eng::TriggerAction {
    void serialize(const eng::Json& settings) override { letter = eng::dataItem(settings, "letter").asString(); }
    void done() override { heard += letter; }
    std::string letter;
};

struct TriggerMsgLayerTest : StagedTest {
    TriggerMsgLayerTest() {
        std::vector<std::string> triggers;
        for (int event = 0; event <= 6; ++event) {
            triggers.push_back(fmt::format(R"({{"id": {0}, "events": [{0}], "actions": [
                {{"class": "Note", "dataitems": [{{"key": "letter", "value": "{0}"}}]}}]}})",
                                           event));
        }
        folder.write("drama.json", fmt::format(R"({{"children": [], "triggers": [{}]}})", fmt::join(triggers, ",")));
        eng::files::setSearchPaths({folder.path()});
        eng::triggers().registerClass("Note", [] { return eng::Ref<eng::TriggerPart>(new Note); });
        heard.clear();
    }

    eng::Node* play(const std::string& file, bool loadNow) {
        return screen->addChild(TriggerMsgLayer::create(
            file, [] { heard += "!"; }, loadNow));
    }

    TempDir folder;
    eng::Ref<eng::Node> screen = show<eng::Node>();
};

TEST_F(TriggerMsgLayerTest, ADramaHearsItsLifeAndItsTouchesAndEndsOnce) {
    eng::Node* drama = play("drama.json", true);
    tick(0.1f);
    eng::director().touchDown({1, 1});
    eng::director().touchMove({50, 50});
    eng::director().touchUp({50, 50});
    eng::director().touchDown({1, 1});
    eng::director().touchCancel();
    drama->removeFromParent();
    tick();
    // Loading and entering give 2 and 0, the frame gives 3, the first touch 4, 5 and 6, the second
    // 4 and 6, since a cancelled touch is heard like a lifted one, and the removal gives 1.
    EXPECT_EQ(heard, "203456461!");
}

TEST_F(TriggerMsgLayerTest, ALateDramaIsBuiltAfterItHasEntered) {
    play("drama.json", false);
    tick(0.1f);
    // Events 2 and 0 have passed before the triggers exist, so they are not made up for later.
    EXPECT_EQ(heard, "3");
}

TEST_F(TriggerMsgLayerTest, AnEmptyDramaEndsAtOnceAndAMissingOneNeverBegins) {
    EXPECT_EQ(play("nowhere.json", true), nullptr);
    play("-1", false);
    tick();
    // The one mark comes from the drama named -1; a missing file gives null and does not call
    // back.
    EXPECT_EQ(heard, "!");
    EXPECT_TRUE(screen->children().empty());
}

}  // namespace
