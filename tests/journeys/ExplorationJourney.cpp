/*
 * Plays the exploration map through its screens, from choosing an era through walking and fighting
 * to the reset, and compares outcomes with the test server's role. A step is a tap on a point
 * computed by tile(), and figure() tells where the walk ended. walkTo() ties these together: it
 * taps, waits, and hands a fight to finishFight() before it taps again. The second test replaces
 * server replies to reach a refused fight and a map that cannot be used.
 */
#include "hub/HubTags.h"
#include "modes/exploration/MapScenery.h"
#include "server/core/Wire.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"

namespace {

namespace tag {
enum { Bosses = 110, Leave = 112, ClearFog = 114, ResetsLeft = 98, ContinueAfterWin = 18 };
}

constexpr eng::Vec2 FrontEra{480, 270};

class ExplorationJourney : public Journey {
protected:
    ExplorationJourney() { options.seed = 3; }

    // Gives the centre of a tile of 88 by 74 units inside a margin of 40. Row 0 has the largest y,
    // hence 5 - row. For example tile(3, 3) is x = 40 + 264 + 44 = 348 and y = 40 + 148 + 37 =
    // 225.
    static eng::Vec2 tile(int column, int row) { return eng::Vec2(40 + 88 * column + 44, 40 + 74 * (5 - row) + 37); }
    eng::Vec2 figure() { return waitFor("camryPlay")->worldPosition(); }
    static size_t fogMasks() {
        return drive::visibleNodes([](eng::Node& node) { return drive::infoOf(node).image.ends_with("/mask.png"); })
            .size();
    }
    void enterFrontEra() {
        waitFor("CircleItems");
        step(0.2f);
        tapAt(FrontEra);
        waitFor("MapScenery");
    }
    // The fight is watched to its end.
    void finishFight() {
        waitUntil([&] { return shows("FightResult"); }, "the result", 240);
        // Until the button appears, each check taps the screen once more; the comma expression
        // then yields false, so the wait goes on.
        waitUntil(
            [&] {
                return !all(tag::ContinueAfterWin, "FightResult").empty() || (tapAt({480, 560}), false);
            },
            "the spoils");
        tap(tag::ContinueAfterWin, "FightResult");
        waitFor("MapScenery");
    }
    // Through whatever lies in the way.
    void walkTo(int column, int row) {
        while (figure() != tile(column, row)) {
            tapAt(tile(column, row));
            // Compared after the wait: a higher count means this leg ran into a fight, which has
            // to be played out before the next tap at the target.
            const int fights = requestCount(Command::ExploreFight);
            waitUntil([&] { return shows("WaitLayer") || figure() == tile(column, row); }, "the walk's end");
            step(0.1f);
            settle();
            if (requestCount(Command::ExploreFight) > fights) finishFight();
        }
    }
    int premiumOnServer() {
        int premium = 0;
        server().withRole([&](server::Role& role) { premium = role.profile().premium; });
        return premium;
    }
};

TEST_F(ExplorationJourney, ExploresLeavesResumesFinishesAndResetsAnEra) {
    enterAsVeteran();
    tap(hub_tag::Exploration);
    waitText("the whole realm was one wood");
    shot("explore-eras");
    enterFrontEra();
    tapAt(tile(5, 0));
    EXPECT_TRUE(sees("The fog is too thick"));
    const size_t fogAtFirst = fogMasks();
    for (const eng::Vec2 next : {tile(0, 4), tile(1, 5), tile(1, 4), tile(2, 4), tile(2, 5)}) {
        tapAt(next);
        step(1.5f);
    }
    shot("explore-map");
    const size_t fogLeft = fogMasks();
    EXPECT_LT(fogLeft, fogAtFirst);

    tap(tag::Leave, "CamryGameMap");
    waitFor("MainLayer");
    tap(hub_tag::Exploration);
    // No era is chosen this time: the unfinished map opens straight from the hub, with the same
    // fog as when she left.
    waitFor("MapScenery");
    EXPECT_EQ(fogMasks(), fogLeft);

    tap(tag::ClearFog);
    settle();
    EXPECT_EQ(fogMasks(), 0u);
    EXPECT_TRUE(all(tag::ClearFog).empty());
    walkTo(3, 3);
    EXPECT_EQ(textOf(tag::Bosses), "1/2");
    shot("explore-cleared");
    walkTo(8, 0);
    waitText("Every boss is beaten");
    shot("explore-finished");
    tapText("OK");

    waitText("the whole realm was one wood");
    step(0.2f);
    tapAt(FrontEra);
    waitText("Spend 50 Diamonds");
    shot("explore-reset");
    tapText("OK");
    waitFor("MapScenery");
    // The label counts the bosses still to beat: 1/2 after the first win, 2/2 again after the paid
    // reset.
    EXPECT_EQ(textOf(tag::Bosses), "2/2");
    EXPECT_EQ(player().premium, premiumOnServer());

    tapAt(tile(9, 0));
    tapText("OK");
    waitText("the whole realm was one wood");
    EXPECT_EQ(textOf(tag::ResetsLeft), "1");
    drag(FrontEra, {300, 270});
    waitText("The dune kings");
    enterFrontEra();
    shot("explore-sands");
}

TEST_F(ExplorationJourney, ARefusedFightSendsHerBackAndAGridOfAnotherSizeLeadsToTheHub) {
    enterAsVeteran();
    tap(hub_tag::Exploration);
    enterFrontEra();
    tap(tag::ClearFog);
    settle();
    // The refusal has to be in place before the tap, since walking to this tile is what sends the
    // fight request.
    server().overrideNextReply(static_cast<int>(Command::ExploreFight), 4);
    tapAt(tile(3, 3));
    waitText("That cannot be done right now.");
    EXPECT_EQ(figure(), tile(0, 5));

    tap(tag::Leave, "CamryGameMap");
    waitFor("MainLayer");
    // Status 0 reports success, so it is the content of the map that the client has to turn down.
    server().overrideNextReply(static_cast<int>(Command::ExploreEnter), 0,
                               server::Writer().i32(1).i8(1).i8(1).i8(0).i8(0).i32(0).i32(0).i32(0).bytes());
    tap(hub_tag::Exploration);
    waitText("This map cannot be opened.");
    waitFor("MainLayer");
}

}  // namespace
