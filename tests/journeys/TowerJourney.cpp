/*
 * Climbs the tower against the server's real state, then shows chosen floors by replacing the
 * reply that describes the tower. The first test is one long sequence in which wounds, rewards and
 * spent Diamonds carry over from step to step, so its order matters. The second jumps between
 * floors and opens dialogs directly, to reach states that would take many fights.
 */
#include "core/SceneMgr.h"
#include "engine/armature/Armature.h"
#include "heroines/formation/FormationBoard.h"
#include "modes/tower/TowerMain.h"
#include "server/model/Cards.h"
#include "tests/journeys/support/Journey.h"

namespace {

using server::Writer;

// Back and Skip share the number 123, so a tap on either must also name its layer.
enum {
    Fight = 13,
    Floor = 25,
    Rewards = 37,
    Close = 71,
    Ranking = 117,
    Rules = 119,
    Back = 123,
    Skip = 123,
    Chest = 218,
    Cell = 421,
    ConfirmBuy = 429,
    BuyPrice = 432,
    TakeReward = 451,
    OneKey = 926,
    FightsLeft = 1026,
    ConfirmOneKey = 1031,
    Storeys = 9000,
};
constexpr const char* Tower = "TowerMain";
constexpr const char* Board = "TowerArray";

class TowerJourney : public Journey {
protected:
    void SetUp() override { enterAsVeteran(); }

    void open() {
        SceneMgr::getInstance()->replace(TowerMain::create());
        waitFor(Tower);
        settle();
    }
    // A tower of six floors with slimes on all but the last, and nothing in its lists.
    void openAt(int floor, int fightsLeft) {
        // Fields are written in the order in which the client reads them, so they cannot be
        // rearranged. The closing 35 is the price that the purchase dialog shows later.
        Writer info;
        info.list16(std::array{1001, 1001, 1001, 1001, 1001, 1004}, [&](int id) { info.i16(0).i32(id); });
        info.i8(0).i32(0).i16(floor).i16(1).i8(fightsLeft).i8(0).i32(0).i32(0).i8(0).i32(35);
        // Has to be in place before the scene is replaced, because opening the tower sends the
        // request.
        server().overrideNextReply(static_cast<int>(Command::TowerInfo), 0, info.bytes());
        const int asked = requestCount(Command::TowerInfo);
        SceneMgr::getInstance()->replace(TowerMain::create());
        // From the second call on, a TowerMain is already on the screen, and waiting for the layer
        // could find the old one. A new request can only come from the new scene.
        waitUntil([&] { return requestCount(Command::TowerInfo) > asked; }, "the tower's request");
        settle();
    }
    // Expects the board to be open already. The result must appear with the board gone, and the
    // short step lets it clear before the next tap.
    void fight(const std::string& result) {
        tap(board_tag::Fight, Board);
        waitFor("FightArenaLayer");
        tap(Skip, "FightArenaLayer");
        waitText(result);
        EXPECT_FALSE(shows(Board));
        step(0.3f);
        settle();
    }
    // Takes only direct children that are armatures with the movement "dai", so other nodes among
    // the storeys are not counted.
    std::vector<std::string> guardians() {
        std::vector<std::string> names;
        for (const auto& child : node(Storeys).children()) {
            const auto* figure = dynamic_cast<eng::Armature*>(child.get());
            if (figure && figure->hasMovement("dai")) names.push_back(figure->armatureName());
        }
        return names;
    }
};

TEST_F(TowerJourney, ClimbsWithLastingWoundsAndEmptiesTheChest) {
    open();
    shot("tower");
    EXPECT_EQ(guardians().size(), 4u);
    tap(Rules, Tower);
    shot("tower-rules");
    tap(Close, "TowerRule");

    tap(Fight, Tower);
    waitFor(Board);
    fight("fight success!!!");
    EXPECT_EQ(textOf(Floor, Tower), "2");
    EXPECT_EQ(textOf(FightsLeft, Tower), "4");
    EXPECT_EQ(all(Cell, Rewards).size(), 2u);

    const int premium = player().premium;
    tap(OneKey, Tower);
    shot("tower-quick");
    tap(ConfirmOneKey);
    settle();
    EXPECT_GT(std::stoi(textOf(Floor, Tower)), 4);
    EXPECT_EQ(player().premium, premium - 20);
    step(2);
    shot("tower-climbed");

    tap(Chest, Tower);
    shot("tower-reward");
    tap(TakeReward);
    settle();
    EXPECT_TRUE(all(Cell, Rewards).empty());
    server().withRole([this](server::Role& role) {
        EXPECT_EQ(player().coins, role.profile().coins);
        EXPECT_EQ(player().premium, role.profile().premium);
        // Weakens the cards on the server, so that the next fight is lost.
        for (auto& [id, card] : role.state<server::Cards>().owned) card.level = 1;
    });

    tap(Fight, Tower);
    tap(board_tag::Automatic, Board);
    settle();
    tap(board_tag::NextPage, Board);
    shot("tower-formation");
    EXPECT_TRUE(sees("Fallen", Board));
    fight("fight failed!!! ");

    tap(Ranking, Tower);
    settle();
    step(2);
    shot("tower-ranking");
    EXPECT_TRUE(sees("NO.4"));
    EXPECT_FALSE(sees("NO.3"));
    tap(Close, "TowerRank");
    tap(Back, Tower);
    waitFor("MainLayer");
}

TEST_F(TowerJourney, ShowsEachGuardianAndOffersFightsWhenNoneAreLeft) {
    openAt(3, 1);
    const std::vector<std::string> slime = guardians();
    ASSERT_EQ(slime.size(), 1u);
    EXPECT_EQ(node(Chest).position(), eng::Vec2(640, 370));

    openAt(4, 0);
    ASSERT_EQ(guardians().size(), 1u) << "the tower ends above the next floor";
    // Of the six floors only the last has another id, 1004, so a figure that differs from the
    // slime must be its guardian.
    EXPECT_NE(guardians(), slime);
    EXPECT_EQ(node(Chest).position(), eng::Vec2(645, 70));

    tap(Fight, Tower);
    EXPECT_EQ(textOf(BuyPrice), "35");
    shot("tower-buy");
    tap(ConfirmBuy);
    settle();
    // The replaced reply told only the client that no fights were left. The server still had its
    // 5, and the purchase makes 6.
    EXPECT_EQ(textOf(FightsLeft, Tower), "6");

    openAt(5, 1);
    auto& tower = static_cast<TowerMain&>(*waitFor(Tower));
    tower.FightEndResult(1);
    waitText("you go to top ding!!!");
    step(0.3f);
    settle();
    for (const auto dialog : {TowerMain::Dialog::Confirm, TowerMain::Dialog::Notice, TowerMain::Dialog::Summit}) {
        // Counted anew for each dialog, as every OK must ask for the tower exactly once more. The
        // same tower has to stay on the screen throughout, since the loop keeps using the
        // reference.
        const int asked = requestCount(Command::TowerInfo);
        tower.openDialog(dialog);
        shot("tower-dialog-" + std::to_string(static_cast<int>(dialog)));
        tapText("OK");
        settle();
        EXPECT_EQ(requestCount(Command::TowerInfo), asked + 1);
        EXPECT_FALSE(tower.child(static_cast<int>(dialog)));
    }
}

}  // namespace
