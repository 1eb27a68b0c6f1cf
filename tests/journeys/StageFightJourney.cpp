/*
 * Plays stage fights from the map through the popup to the result and back, waiting for named
 * layers where a fight's length is unknown. Dialogues that come up during a fight are tapped away
 * on the way to the result. Back on the map, the tests check the player's progress and compare the
 * client with the server.
 */
#include "tests/journeys/support/StageJourney.h"

namespace {

namespace tag {
enum { Souls = 14, ContinueAfterWin = 18, Speed = 36, ContinueAfterLoss = 68, NextWave = 818 };
}

class StageFight : public StageJourney {
protected:
    static constexpr float LongFight = 240;

    StageFight() { options.seed = 7; }

    void fight(int stageId) {
        openStage(stageId);
        tap(Fight, "PopupMapInfo");
        waitFor("FightLayer");
    }

    // Looks for the opening words before the first tap, which could move past them. The loop then
    // taps until the layer is gone, so the number of lines does not matter.
    void hearDialogue(const std::string& firstWords) {
        waitFor("DialogueLayer", LongFight);
        waitUntil([&] { return bool(sees(firstWords)); }, firstWords);
        while (shows("DialogueLayer")) {
            tapAt({480, 100});
            step(0.2f);
        }
    }

    // Counts in the server's role, not in the client's player, so an item shows up here only once
    // the server has booked it.
    int owned(int itemId) {
        int count = 0;
        server().withRole([&](server::Role& role) { count = role.itemCount(itemId); });
        return count;
    }
};

TEST_F(StageFight, ANewPlayerWinsTheFirstStageAndTapsItsSoul) {
    constexpr int SmallPotion = 10021;
    enterAsNewPlayer(Tutorial::Finished);
    const int potions = owned(SmallPotion);
    openMap(Story);
    fight(1);
    hearDialogue("Nine days without a sunrise");
    step(4);
    shot("stage-first-fight");

    const eng::Vec2 soul = waitFor("DropSoul")->worldBounds().centre();
    shot("stage-soul");
    tapAt(soul);
    waitText("1", tag::Souls);
    waitFor("FightResult");
    settle();
    EXPECT_EQ(owned(SmallPotion), potions + 2) << "one as a reward and one from the soul";

    waitFor("UserGradeEffect");
    step(3);  // the title rises, and the new limits come in beneath it
    shot("level-up");
    while (shows("UserGradeEffect")) {
        step(1);
        tapAt({20, 300});
    }
    shot("stage-won");
    tap(tag::ContinueAfterWin, "FightResult");
    waitForMap();
    EXPECT_EQ(std::pair(player().level, player().currentStage), std::pair(2, 2));
    expectInStepWithServer();
    openStage(2);
}

TEST_F(StageFight, ABossStageHasThreeWavesWithAButtonBetweenThemAtNormalSpeed) {
    enterAsVeteran();
    server().withRole([](server::Role& role) { role.profile().highestStage = 24; });
    openMap(Story);
    fight(24);
    hearDialogue("Last door, princess");
    tap(tag::Speed, "FightLayer");
    // Two taps make three waves: the loop runs for waves 2 and 3, and the first needs no button.
    for (int wave = 2; wave <= 3; ++wave) tap(tag::NextWave, "FightLayer");
    hearDialogue("Every morning they cheered for you");
    step(3);
    shot("stage-boss");

    waitFor("FightResult", LongFight);
    step(2);
    shot("stage-boss-won");
    EXPECT_EQ(requestCount(Command::StageReward), 0) << "its soul was left alone";
    tap(tag::ContinueAfterWin, "FightResult");
    waitForMap();
    EXPECT_EQ(textOf(PageNumber), "3");
    EXPECT_EQ(player().stages.at(24).stars, 3);
    expectInStepWithServer();
}

TEST_F(StageFight, ABrokenRecordCostsNothingAndALostFightItsStamina) {
    enterAsVeteran();
    const int stamina = player().stamina;
    openMap(Elite);
    openStage(1008);
    // The two-byte body stands in for one reply only, so the first tap ends in a toast and the
    // second starts the fight.
    server().overrideNextReply(static_cast<int>(Command::StageFight), 0, {1, 2});
    tap(Fight, "PopupMapInfo");
    waitFor("Toast");
    EXPECT_EQ(player().stamina, stamina);

    tap(Fight, "PopupMapInfo");
    waitFor("FightLayer");
    for (int frame = 0; frame < 3; ++frame) {
        step(4);
        shot("stage-elite-" + std::to_string(frame));
    }
    // No first words are expected here, so the poll itself taps away a dialogue whenever one is
    // showing.
    waitUntil(
        [this] {
            if (shows("DialogueLayer")) tapAt({480, 100});
            return shows("FightResult");
        },
        "the result", LongFight);
    step(2);
    shot("stage-lost");
    tap(tag::ContinueAfterLoss, "FightResult");
    waitForMap();
    // One fight costs 10. Had the broken attempt been charged as well, the player would be 20
    // short.
    EXPECT_EQ(std::pair(player().stamina, player().stages.at(1008).stars), std::pair(stamina - 10, 0));
    expectInStepWithServer();
}

}  // namespace
