#include <set>

#include "data/ConstantsLoader.h"
#include "data/DatabaseMgr.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/StageRows.h"
#include "guide/NewbieGuide.h"
#include "server/model/Cards.h"
#include "server/model/Team.h"
#include "tests/journeys/support/Journey.h"

namespace {

namespace tag {
enum { ContinueAfterWin = 18 };
}

constexpr int AfterChain = 38, StepsPerFeatureGuide = 100;
constexpr int FirstHeroine = 1, DrawnHeroine = 56;
constexpr eng::Vec2 BackButton{42, 544};
constexpr int SignInButton = 10010;

// Plays the tutorial's real rows as an obedient player does.
class TutorialJourney : public Journey {
protected:
    // The step on the screen; 0 when there is none.
    int shownStep() {
        const NewbieGuide* guide = NewbieGuide::existingInstance();
        if (!guide || !shows("NewbieGuide")) return 0;
        return guide->step();
    }

    // Does the one thing that the game asks for now, and lets it take effect.
    void obey() {
        settle();
        const int shown = shownStep();
        const dic_data_guide* row = ConstantsLoader::guideConf(shown);
        if (row) seen.insert(shown);
        const auto type = static_cast<TipsType>(row ? row->tipsType : 0);
        const GuideSpot spot = row ? spotOf(*row, {0, 0}) : GuideSpot{};

        if (shows("UserGradeEffect")) {
            tapAt({20, 300});
        } else if (type == TipsType::MessageBox) {
            look(shown);
            tapText("OK", "NewbieGuide");
        } else if (type == TipsType::Picture) {
            look(shown);
            tapAt(eng::windowCentre());
        } else if (spot.radius != GuideSpot::NoHole) {
            look(shown);
            if (shownStep() == shown) tapAt(spot.point);
        } else {
            if (row && row->tips != "-1.0") look(shown);
            goOnUnaided();
        }
        step(0.3f);
    }

    void obeyUntil(const std::function<bool()>& isDone) {
        constexpr int MostMoves = 400;
        for (int move = 0; !isDone(); ++move) {
            if (move == MostMoves)
                return waitUntil(
                    isDone, fmt::format("a way on from step {}, the player at {}", shownStep(), player().guideStep), 0);
            obey();
        }
    }

    // Once the chain is over, a push of red dots may lead the hub straight into a feature's guide.
    bool chainIsOver() {
        const int step = player().guideStep;
        return (step < 0 || step >= AfterChain) && (shownStep() == 0 || shownStep() >= AfterChain);
    }

    // A feature's guide is under way once its first step has shown and until a step has no row.
    bool isInsideAGuide() {
        const int step = player().guideStep;
        return step % StepsPerFeatureGuide != 0 && ConstantsLoader::guideConf(step);
    }

    void expectEveryStepOfTheChainSeen() {
        for (const auto& [id, row] : DatabaseMgr::Data_guide) {
            if (id < AfterChain) {
                EXPECT_TRUE(seen.contains(id)) << "step " << id;
            }
        }
    }

    std::set<int> seen;

private:
    // Gives the hole time to open. A step that stays while its reply comes is pictured as it was first shown.
    void look(int shown) {
        step(0.6f);
        if (shownStep() == shown && pictured.insert(shown).second) shot(fmt::format("tutorial-{:04}", shown));
    }
    std::set<int> pictured;

    // Where no hole shows the way, the screen itself or the last bubble does.
    void goOnUnaided() {
        if (shows("FightResult") && !all(tag::ContinueAfterWin, "FightResult").empty()) {
            tapAt(node(tag::ContinueAfterWin, "FightResult").worldBounds().centre());
        } else if (shows("layerMap") && !shows("FightLayer")) {
            tapAt(ConstantsLoader::passConf(player().highestStage)->position);
        } else if (shows("RewardLayer")) {
            tap(SignInButton, "RewardLayer");
            settle();
            step(1);
            if (sees("OK")) tapText("OK");
            tapAt(BackButton);
        } else if (shows("packLayer")) {
            tapAt(BackButton);
        } else if (!shows("MainLayer") || shows("GetCardEffects")) {
            tapAt({480, 20});  // a dialogue, a card or a result that waits for a tap
        }
    }
};

TEST_F(TutorialJourney, ANewPlayerIsLedThroughTheChain) {
    enterAsNewPlayer();
    obeyUntil([&] { return chainIsOver(); });
    expectEveryStepOfTheChainSeen();
    settle();
    server().withRole([](server::Role& role) {
        EXPECT_EQ(role.profile().guideStep, AfterChain - 1);
        EXPECT_EQ(role.profile().level, 3);
        EXPECT_EQ(findCard(role, FirstHeroine)->rank, 1);
        EXPECT_EQ(role.deeds(server::Deed::SignIn), 1);
        EXPECT_THAT(role.state<server::Formation>().cards, testing::Contains(DrawnHeroine));
    });

    restart();
    enterAgain();
    EXPECT_EQ(shownStep(), 0);
}

TEST_F(TutorialJourney, TheBackKeyAsksNothingThatTheShadeWouldHide) {
    enterAsNewPlayer();
    obeyUntil([&] { return shows("MainLayer") && shownStep() != 0; });
    const int shown = shownStep();
    back();
    step(0.5f);
    EXPECT_FALSE(sees("Leave the game?"));
    obeyUntil([&] { return shownStep() != shown; });
}

// Each reply comes after copies of it that end early, which must neither change the role nor move the chain on: a
// formation screen that drew itself again after one used to skip a step.
TEST_F(TutorialJourney, RepliesThatEndEarlySkipNoStep) {
    launch();
    heckleReplies(std::nullopt);
    enterAsNewPlayer();
    obeyUntil([&] { return chainIsOver(); });
    expectEveryStepOfTheChainSeen();
}

TEST_F(TutorialJourney, EveryStepOfTheChainResumesOnTheHub) {
    launch();
    for (const auto& [id, row] : DatabaseMgr::Data_guide) {
        if (id >= AfterChain) continue;
        const dic_data_guide* resumed = ConstantsLoader::guideConf(row.backStep);
        ASSERT_TRUE(resumed) << "step " << id;
        EXPECT_EQ(resumed->layer, "MainLayer") << "step " << id;
    }
}

// These are the steps before and after which something is spent that the lesson needs.
TEST_F(TutorialJourney, TheChainSurvivesBeingKilled) {
    enterAsNewPlayer();
    for (const int killedAt : {3, 4, 9, 11, 17, 21, 22, 29, 31, 35}) {
        obeyUntil([&] { return shownStep() == killedAt; });
        settle();
        restart();
        enterAgain();
        EXPECT_EQ(shownStep(), ConstantsLoader::guideConf(killedAt)->backStep);
    }
    obeyUntil([&] { return chainIsOver(); });
}

TEST_F(TutorialJourney, EachFeatureIsIntroducedAtItsLevel) {
    constexpr int LastGuidedLevel = 15, BeyondTheStory = 78;
    enterAsNewPlayer(Tutorial::Finished);
    server().withRole([](server::Role& role) { role.grant(server::Reward::item(WeaponIdOffset + FirstHeroine)); });
    player().guideStep = AfterChain;

    while (player().level < LastGuidedLevel) {
        const int next = player().level + 1;
        server().withRole([](server::Role& role) { role.grant({server::Reward::Exp, role.nextLevelExp()}); });
        waitUntil([&] { return player().level == next; }, "the next level");
        if (next == LastGuidedLevel) player().highestStage = BeyondTheStory;
        for (size_t before = SIZE_MAX; before != seen.size();) {
            before = seen.size();
            routes::showHub();
            step(0.1f);
            settle();
            // A guide's next step may show only once the screen that its last step opened has its reply.
            obeyUntil([&] { return shownStep() == 0 && !isInsideAGuide(); });
        }
    }

    for (const auto& [id, row] : DatabaseMgr::Data_guide) {
        const bool isHelpPicture = static_cast<TipsType>(row.tipsType) == TipsType::Picture;
        if (id > AfterChain && !isHelpPicture) {
            EXPECT_TRUE(seen.contains(id)) << "step " << id;
        }
    }
}

}  // namespace
