/*
 * Walks the stage map without fighting: locked stages, pages, sweeps, resets and jumps. Limits are
 * tried from both sides, first for the notice that refuses and then for the action that goes
 * through, and request counts show which taps never reached the server. Some tests change the
 * client's player directly to get below a limit, so they must put it back before comparing it with
 * the server.
 */
#include <fstream>
#include <utility>

#include "modes/stages/MapItem.h"
#include "modes/stages/layerMap.h"
#include "tests/journeys/support/StageJourney.h"

namespace {

namespace tag {
enum { Back = 11, FreeSweeps = 38, TenSweeps = 39, OneSweep = 40, Reset = 41 };
enum { SweepAgain = 202, CloseSweeps = 203, Attempts = 211, ThirdStarCover = 112 };
}  // namespace tag

using StageMap = StageJourney;

TEST_F(StageMap, ANewPlayerHasOneStageOfOneChapter) {
    enterAsNewPlayer(Tutorial::Finished);
    tap(HubStages, "MainLayer");
    waitFor("layerPass");
    shot("stages-kinds");
    tap(Elite, "layerPass");
    waitText("Elite stages open at level 8.");
    tap(Story, "layerPass");
    waitForMap();
    step(1.5f);
    shot("stages-first-chapter");
    EXPECT_TRUE(all(NextPage).empty() && all(PreviousPage).empty());

    for (const int locked : {2, 3}) {
        tapStage(locked);
        waitText("Clear the earlier stages first.");
        // Both stages give the same notice. If the first toast were still up, it would satisfy the
        // wait for the second.
        waitGone("Toast");
    }
    drag({800, 460}, {500, 460});
    EXPECT_TRUE(sees("Clear the Elder Tree"));
    waitGone("Toast");
    EXPECT_EQ(requestCount(Command::StageInfo), 0);

    openStage(1);
    shot("stages-plain-popup");
    EXPECT_TRUE(sees("Forest Gate") && all(tag::OneSweep).empty() && all(tag::Reset).empty());
    tap(ClosePopup);
    waitGone("PopupMapInfo");
    tap(tag::Back, "layerMap");
    waitFor("MainLayer");
}

TEST_F(StageMap, SweepsAreFreeAtFirstAndThenAskForPayment) {
    enterAsVeteran();
    openMap(Story);
    EXPECT_EQ(textOf(PageNumber), "3");
    shot("stages-third-chapter");
    openStage(21);
    EXPECT_TRUE(all(tag::OneSweep).empty());
    // Stage 21 still has a cover on its third star and offers no sweep, unlike stage 16 further
    // down.
    EXPECT_EQ(all(tag::ThirdStarCover).size(), 1u);
    tap(ClosePopup);
    waitGone("PopupMapInfo");
    tap(PreviousPage);
    step(1);
    shot("stages-second-chapter");
    openStage(16);
    shot("stages-boss-popup");

    // Puts the client just under both limits, level 10 and VIP 1, and keeps the old values. They
    // are restored below because the comparison with the server and the check for one more level
    // depend on them.
    const int level = std::exchange(player().level, 9), vip = std::exchange(player().vip, 0);
    tap(tag::OneSweep);
    waitText("Sweeps open at level 10.");
    tap(tag::TenSweeps);
    waitText("Ten sweeps at once need VIP 1.");
    EXPECT_EQ(requestCount(Command::StageSweep), 0);
    player().level = level;
    player().vip = vip;

    tap(tag::OneSweep);
    tap(tag::SweepAgain);
    tap(tag::CloseSweeps);
    EXPECT_EQ(textOf(tag::FreeSweeps), "8");
    EXPECT_TRUE(sees("178/190"));
    expectInStepWithServer();

    const int premium = player().premium;
    tap(tag::TenSweeps);
    // The two single sweeps left 8 free ones, so ten more exceed them by 10 - 8 = 2, at 2 Diamonds
    // each.
    waitText("Spend 4 Diamonds on 2 sweep(s)?");
    tapText("OK", "MessageBoxTest");
    waitFor("SweepView");
    shot("stages-sweep-level-up");
    EXPECT_EQ(player().premium, premium - 4);
    EXPECT_EQ(player().level, level + 1);
    expectInStepWithServer();
}

TEST_F(StageMap, EliteAttemptsRunOutAndAreReset) {
    enterAsVeteran();
    openMap(Elite);
    shot("stages-elite");
    openStage(1001);
    shot("stages-elite-popup");
    tap(tag::Reset);
    waitText("You still have attempts left.");

    tap(tag::OneSweep);
    // The popup's sweep and the first two repeats use up three attempts. The third repeat is the
    // one that gets the notice.
    for (int more = 0; more < 3; ++more) tap(tag::SweepAgain);
    waitText("No attempts are left today.");
    waitGone("Toast");
    shot("stages-sweep");
    tap(tag::CloseSweeps);
    EXPECT_EQ(textOf(tag::Attempts), "0");

    player().vip = 4;
    tap(tag::Reset);
    waitText("Resetting attempts needs VIP 5.");
    player().vip = 5;
    tap(tag::Reset);
    waitText("3", tag::Attempts);
    // Reset was tapped three times, but the taps refused for attempts left and for VIP 4 sent
    // nothing.
    EXPECT_EQ(requestCount(Command::StageReset), 1);
}

TEST_F(StageMap, AJumpOpensItsStagesPageAndATileMapCanStandInForIt) {
    options.assets = dataDir.path();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the game starts. Its object is centred at x = 400 + 50 = 450 and, counted from the
    // top, y = 76 + 50 = 126. The map is 6 * 96 = 576 high, which puts the centre 576 - 126 = 450
    // above the bottom, where the test taps.
    std::ofstream(dataDir.path() / "chapter.tmx") << R"(
        <map orientation="orthogonal" width="10" height="6" tilewidth="96" tileheight="96">
          <properties><property name="map_stages" value="1"/></properties>
          <objectgroup name="Pass-data"><object x="400" y="76" width="100" height="100"><properties>
            <property name="stage_id" value="8"/><property name="stage_npcs" value="1006,1002"/>
          </properties></object></objectgroup>
        </map>)";
    enterAsVeteran();
    routes::showStage(5);
    waitForMap();
    step(1);
    shot("stages-jump");
    EXPECT_EQ(textOf(PageNumber), "1");

    layerMap::getInstance()->displayMapTrain("chapter.tmx");
    const mapinfo& chapter = static_cast<MapItem*>(waitFor("MapItem"))->info();
    EXPECT_EQ(std::pair(chapter.stageCount, chapter.stages.at(0).npcIds), std::pair(1, std::vector{1006, 1002}));
    tapAt({450, 450});
    waitText("Elder Tree", "PopupMapInfo");
}

}  // namespace
