/*
 * Drags heroines and pets about the formation screen and compares the board, the client's player
 * data and the server's formation. The fixture turns indexes into screen points with position()
 * and cell(), carry() drags and lets things settle, and onServer() returns the server's team after
 * checking that the client shows the same. The last test puts up a board whose handlers do
 * nothing, to check the rules that the board itself keeps.
 */
#include "core/SceneMgr.h"
#include "heroines/formation/FormationBoard.h"
#include "heroines/formation/FormationFigures.h"
#include "hub/HubTags.h"
#include "server/model/Cards.h"
#include "server/model/Team.h"
#include "tests/journeys/support/Journey.h"

namespace {

using namespace board_tag;
using testing::ElementsAre;

constexpr int PetsTab = FirstFilter + 5;
constexpr eng::Vec2 BelowTheArea{900, 20};

class FormationJourney : public Journey {
protected:
    void open() {
        tap(hub_tag::Formation);
        waitFor("LieZhenLayer");
        settle();
    }
    eng::Vec2 position(int index) { return node(FirstPosition + index, Area).worldPosition(); }
    eng::Vec2 cell(int index) { return node(FirstCell + index, List).worldPosition(); }
    int cardIn(int index) { return node(FirstCell + index, List).userData<BoardCard>()->id; }
    // A figure is a child of the area whose tag is the position's tag plus an offset, so an empty
    // position has none.
    bool stands(int index) { return node(Area).child(FirstPosition + index + formation_figure::TagOffset); }
    void carry(eng::Vec2 from, eng::Vec2 to) {
        drag(from, to);
        settle();
    }
    // Also checks that the client agrees.
    server::Formation onServer() {
        server::Formation formation;
        int fightValue = 0;
        server().withRole([&](server::Role& role) {
            formation = role.state<server::Formation>();
            fightValue = server::teamOf(role).fightValue();
        });
        EXPECT_EQ(textOf(FightValue), std::to_string(fightValue));
        for (int i = 0; i < CardPositions; ++i) {
            // Negative client ids count as empty here, because the server has 0 for a position
            // without a card.
            EXPECT_EQ(std::max(player().formation.at(i).id, 0), formation.cards[i]) << "position " << i;
            EXPECT_EQ(stands(i), formation.cards[i] != 0) << "position " << i;
        }
        return formation;
    }
};

TEST_F(FormationJourney, TheVeteranDragsATeamTogether) {
    enterAsVeteran();
    open();
    shot("formation");
    const server::Formation before = onServer();

    carry(position(0), position(4));
    EXPECT_EQ(onServer().cards[4], before.cards[0]);
    carry(position(1), BelowTheArea);
    EXPECT_TRUE(sees("leaves the formation"));
    EXPECT_EQ(textOf(Count), "5/6");
    const int weakened = player().fightValue;

    tap(PreviousPage);
    waitText("first page");
    tap(NextPage);
    const int newcomer = cardIn(2);
    carry(cell(2), position(2));
    // Traced by old position: the swap gives 4 1 2 3 0 5, the removal empties position 1, and the
    // newcomer replaces the card at position 2.
    EXPECT_THAT(onServer().cards,
                ElementsAre(before.cards[4], 0, newcomer, before.cards[3], before.cards[0], before.cards[5]));

    // The reply is replaced before the drag that asks for it; the board must then put the figure
    // back at position 0.
    server().overrideNextReply(static_cast<int>(Command::FormationSwap), server::status::NotNow, {});
    carry(position(0), position(1));
    EXPECT_TRUE(stands(0) && !stands(1)) << "a refusal undoes the drag";

    tap(PetsTab);
    const int pet = cardIn(1);
    // The pet is dropped on a heroine's position and still lands in the pet's own place, as the
    // check of petId shows.
    carry(cell(1), position(2));
    carry(position(ZhenData::PetPosition), BelowTheArea);
    EXPECT_TRUE(sees("only give its place"));
    shot("formation-pets");
    server().withRole([&](server::Role& role) { EXPECT_EQ(role.state<server::Formation>().petId, pet); });

    tap(Automatic);
    settle();
    onServer();
    EXPECT_GT(player().fightValue, weakened);
    tap(Back);
    waitFor("MainLayer");
}

TEST_F(FormationJourney, ANewPlayerMeetsLocksAndKeepsHerLastHeroine) {
    enterAsNewPlayer(Tutorial::Finished);
    server().withRole([](server::Role& role) { role.grant(server::Reward::pet(1)); });
    open();
    shot("formation-new");
    carry(position(0), position(3));
    EXPECT_TRUE(sees("opens at level 4"));
    carry(position(0), position(0) + eng::Vec2(30, 0));
    EXPECT_EQ(requestCount(Command::FormationSwap), 0);

    carry(cell(0), BelowTheArea);
    EXPECT_EQ(textOf(Count), "1/3");
    // Her last heroine is tried from the list and from the board. The two seconds give the earlier
    // message time to go, or sees() could be satisfied by the old one.
    for (const eng::Vec2 from : {cell(0), position(stands(0) ? 0 : 1)}) {
        step(2);
        carry(from, BelowTheArea);
        EXPECT_TRUE(sees("must stay"));
    }
    // The one request is from the first removal; the two refusals were decided by the client.
    EXPECT_EQ(requestCount(Command::FormationRemove), 1);
    carry(cell(0), position(2));
    EXPECT_THAT(onServer().cards, ElementsAre(0, 0, cardIn(0), 0, 0, 0));

    tap(PetsTab);
    carry(cell(0), position(0));
    EXPECT_TRUE(sees("reaches level 3"));
    EXPECT_EQ(requestCount(Command::FormationPet), 0);
}

// A board with no rules of its own, as a single fight has it.
struct OneFightBoard : FormationBoard {
    using FormationBoard::lineup;
    using FormationBoard::setLineup;
    void buttonCallback(int) override {}
    void socketEventHandler(RecvPackage*) override {}
};

TEST_F(FormationJourney, ABoardForOneFightKeepsItsChangesAndLetsAnyoneLeave) {
    enterAsNewPlayer(Tutorial::Finished);
    BoardCard wounded = BoardCard::heroine(53), fallen = BoardCard::heroine(5);
    wounded.hp = 40;
    wounded.maxHp = fallen.maxHp = 100;
    fallen.usable = false;
    const auto board = eng::make<OneFightBoard>();
    SceneMgr::getInstance()->replace(board);
    waitFor("OneFightBoard");
    board->setLineup({{wounded, fallen, BoardCard::heroine(777), BoardCard::pet(1, true, 2, 3)}});

    carry(cell(1), position(0));
    carry(cell(0), position(5));
    // Six positions, then the pet, which is in place through setLineup and not through a drag. The
    // fallen heroine, 5, did not go to position 0 because she is not usable.
    EXPECT_THAT(board->lineup().cardIds(), ElementsAre(0, 0, 0, 0, 0, 53, 1));
    shot("formation-one-fight");
    carry(position(5), BelowTheArea);
    carry(position(ZhenData::PetPosition), BelowTheArea);
    EXPECT_THAT(board->lineup().cardIds(), testing::Each(0));
}

}  // namespace
