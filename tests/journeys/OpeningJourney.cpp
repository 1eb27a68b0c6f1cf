/*
 * Plays the opening drama by stepping the clock and tapping at set moments, taking a picture at
 * each stage, until the hub appears. A second test starts a drama whose successor does not exist
 * and expects the hub as well. The waits tie the script to the layers, while the steps between
 * them add up, so changing one moves the later pictures.
 */
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/services/Audio.h"
#include "scripting/TriggerMsgLayer.h"
#include "tests/journeys/support/Journey.h"

namespace {

class OpeningJourney : public Journey {
protected:
    // The seconds count from the previous step: the pictures after 2, 6 and 1.5 seconds lie about
    // 9.5 seconds into the drama.
    void watch(float seconds, const std::string& picture) {
        step(seconds);
        shot("opening-" + picture);
    }
    // The wait has to come first, or the loop would end at once while the dialogue has yet to
    // open.
    void tapThroughDialogue() {
        waitFor("DialogueLayer");
        while (shows("DialogueLayer")) tapAt(eng::windowCentre());
    }
};

TEST_F(OpeningJourney, PlaysFromTheSiegeThroughTheFightAndTheVortexToTheHub) {
    constexpr int Enter = 9, CreateRole = 21;
    launch();
    waitText("Dawn Valley");
    tap(Enter);
    waitFor("TriggerMsgLayer");
    watch(2, "01-guardians");
    EXPECT_EQ(eng::audio::playingMusic(), "sound/boss.ogg");
    tapAt(eng::windowCentre());  // too early to start the fight
    watch(6, "02-queen");
    watch(1.5f, "03-dialogue");
    tapThroughDialogue();
    watch(0.1f, "04-ready");
    tapAt(eng::windowCentre());

    waitFor("FightArenaLayer");
    watch(5, "05-fight");
    tapThroughDialogue();
    waitText("broke it in three");
    watch(1.2f, "06-spell");
    watch(1.8f, "07-shards");
    watch(2.5f, "08-scattered");
    waitFor("RotateGrid");
    watch(1, "09-vortex");
    waitText("What is your name?");
    watch(2, "10-call");
    tapAt(eng::windowCentre());

    // No name is typed, so the role is created with the one the game suggests.
    tap(CreateRole, "layerNickName");
    waitText("awaits your first orders");
    watch(1, "11-daybreak");
    tapAt(eng::windowCentre());
    waitFor("MainLayer");
}

TEST_F(OpeningJourney, AChainedDramaThatCannotBeBuiltLeadsToTheHub) {
    dataDir.write("patch/broken.json", R"({"children": [], "triggers": [{"once": true, "events": [3], "actions": [
        {"class": "FightVideo", "dataitems": [{"key": "FightSrcFile", "value": "cartoon/f1.dat"},
            {"key": "FightRoundNum", "value": 1}, {"key": "DramaPlayId", "value": -1},
            {"key": "ToSceneFile", "value": "absent.json"}]}]}]})");
    options.assets = dataDir.path() / "patch";
    enterAsVeteran();
    // Enters the written drama directly, in place of the hub that the veteran is in.
    eng::director().replaceScene(eng::Scene::create(TriggerMsgLayer::create("broken.json")));
    waitFor("FightArenaLayer");
    waitFor("MainLayer");
    EXPECT_THAT(eng::missingNames(), testing::ElementsAre("absent.json"));
    // A missing asset fails a journey by itself; this one was expected and checked, so it is
    // struck off the list.
    eng::forgetMissing();
}

}  // namespace
