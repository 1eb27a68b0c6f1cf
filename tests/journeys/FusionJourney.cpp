/*
 * Runs the fusion screen from its warnings through paid and free fusions, then checks the star
 * buttons' choice on a bare SoulBag. open() puts the given souls into the server's bag before the
 * layer is built, so the cells start from known numbers. From there the first test follows six
 * souls at a time, from the cells into the sockets, to the server and to the result that
 * takeResult() closes.
 */
#include "core/SceneMgr.h"
#include "engine/widgets/Text.h"
#include "heroines/fusion/fuseLayer.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"
#include "ui/widgets/BGMgr.h"

namespace {

using namespace fuse_tag;
using testing::ElementsAre;

constexpr int ThreeStar = 20005, OtherThreeStar = 20006, ThirdThreeStar = 20009, FourStar = 20001, FiveStar = 20007;

class FusionJourney : public Journey {
protected:
    void open(const std::map<int, int>& souls) {
        enterAsVeteran();
        server().withRole([&](server::Role& role) { role.state<server::Bag>().counts = souls; });
        const auto host = eng::Node::create();
        BGMgr::addBG(host, "bg_1.jpg");
        host->addChild(fuseLayer::create());
        SceneMgr::getInstance()->replace(host);
        waitText("Free fusions left today");
    }
    std::vector<std::string> counts() {
        std::vector<std::string> texts;
        for (eng::Node* label : all(CellCount)) texts.push_back(static_cast<eng::Text*>(label)->text());
        return texts;
    }
    void takeResult() {
        waitText("You received");
        shot("fusion-result");
        tap(CloseResult);
    }
};

TEST_F(FusionJourney, FusesForFreeThenForCoinsAndForDiamonds) {
    open({{FourStar, 5}, {ThreeStar, 36}, {FiveStar, 7}});
    step(0.3f);
    shot("fusion");
    const int coins = player().coins, premium = player().premium;
    tap(Fuse);
    waitText("sockets first");
    tap(FourStars);
    waitText("of that grade");
    tapAt(node(FirstSocket).worldPosition());
    step(0.3f);
    tapAt(all(CellIcon).at(0)->worldPosition());
    waitText("needs six");

    tapAt(all(CellIcon).at(2)->worldPosition());
    // The texts stand for the four, three and five star souls, in the order of their ids. Picking
    // takes six: 7 becomes 1. The next pick returns them and takes six of 36, leaving 30.
    EXPECT_THAT(counts(), ElementsAre("5", "36", "1"));
    tap(ThreeStars);
    EXPECT_THAT(counts(), ElementsAre("5", "30", "7")) << "the first pick goes back";
    tap(FiveStars);
    tap(PickSecondOption);
    step(2);
    shot("fusion-picked");
    tap(Fuse);
    takeResult();
    EXPECT_EQ(player().premium, premium - 50);

    // Five rounds use 30 of the 36 three star souls. The sixth fusion is paid with 5000 coins and
    // takes the last six, so the server must end at 0.
    for (int free = 5; free > 0; --free) {
        tap(ThreeStars);
        EXPECT_EQ(textOf(FreeCount), fmt::format("Free fusions left today: {}", free));
        tap(Fuse);
        takeResult();
    }
    tap(ThreeStars);
    tap(Fuse);
    waitText("No free fusions");
    tapText("OK");
    takeResult();
    EXPECT_EQ(player().coins, coins - 5000);
    server().withRole([](server::Role& role) { EXPECT_EQ(role.itemCount(ThreeStar), 0); });

    // A result that finds the sockets empty must not leave the screen busy.
    server().overrideNextReply(static_cast<int>(Command::Fuse), 0,
                               server::Writer().i32(FourStar).i32(0).i32(0).i8(1).bytes());
    tap(Fuse);
    tapText("OK");
    takeResult();
    // A screen still busy with the last fusion would not answer this tap with the warning.
    tap(Fuse);
    waitText("sockets first");
    tap(Back);
    waitFor("MainLayer");
}

TEST_F(FusionJourney, TheStarButtonsMoveOnByOneEntryAPress) {
    launch();
    SoulBag souls;
    souls.replace({{ThreeStar, 5}, {OtherThreeStar, 6}, {ThirdThreeStar, 9}, {20999, 9}, {FourStar, 9}});
    // The stack of 5 is too small to be chosen. Starting one entry further at each press finds the
    // stacks of 6, 6 and 9; then the start wraps round to the first entry and finds 6 again.
    for (const int expected : {OtherThreeStar, OtherThreeStar, ThirdThreeStar, OtherThreeStar})
        EXPECT_EQ(souls.Chose345Star(3), expected);
    EXPECT_EQ(souls.Chose345Star(4), std::nullopt) << "the lists end at a soul without a card";
    // This uses up the stack of 6 and removes its entry, so four of the five remain.
    souls.take(OtherThreeStar);
    EXPECT_EQ(souls.entries().size(), 4u);
}

}  // namespace
