/*
 * Plays through the card draw board and the reveal that follows a draw. The fixture opens the
 * board over the running scene, and a draw is then followed by awaitReveal() and closeReveal(), in
 * that order, because the reveal ignores touches until its presentation is over. Prices are
 * checked as differences from the premium read at the start, on the client, on the board's label
 * and on the server. The last test creates reveals directly, to check card positions, the limit on
 * cards and the closing callback.
 */
#include "base/Routes.h"
#include "engine/app/Director.h"
#include "heroines/draw/GetCardEffects.h"
#include "heroines/draw/LuckyDrawLayout.h"
#include "server/core/Wire.h"
#include "server/model/Cards.h"
#include "tests/journeys/support/Journey.h"
#include "ui/widgets/BGMgr.h"

namespace {

enum { Close = 43, DrawTen = 44, FirstSlot = 47, Deal = 57, Glow = 88, Premium = 290, DrawRoyal = 684 };
enum { DrawOne = 10183, Free = 10728, SinglePrice = 10731 };
constexpr const char* Board = "LuckyDrawLayout";
constexpr const char* Reveal = "GetCardEffects";

struct CardDrawJourney : Journey {
    LuckyDrawLayout& openBoard() {
        eng::Node* host = eng::director().runningScene()->addChild(eng::make<BaseLayer>());
        BGMgr::addBG(host, "bg_1.jpg");
        LuckyDrawLayout* board = host->addChild(LuckyDrawLayout::create());
        // With no cooldown left the single draw is free, which the new player's test relies on.
        board->setCDTime(0);
        return *board;
    }

    eng::Node& awaitReveal(const char* className = Reveal) {
        // The cast is unchecked and also serves the pet reveal, so any class named here must
        // derive from GetCardEffects.
        auto* reveal = static_cast<GetCardEffects*>(waitFor(className));
        // This touch comes too early on purpose. The reveal must survive it and still be shown
        // once it reports that it may close.
        tapAt({480, 40});
        waitUntil([&] { return reveal->mayClose(); });
        EXPECT_TRUE(shows(className)) << "a touch during the presentation does not close it";
        step(0.8f);
        return *reveal;
    }

    void closeReveal(const char* className = Reveal) {
        tapAt({480, 40});
        waitGone(className);
    }

    // Needs the board to be open, because the label is looked up inside it.
    void expectPremium(int total) {
        EXPECT_EQ(player().premium, total);
        EXPECT_EQ(textOf(Premium, Board), std::to_string(total));
        server().withRole([&](server::Role& role) { EXPECT_EQ(role.profile().premium, total); });
    }
};

TEST_F(CardDrawJourney, ANewPlayerDrawsSableForFreeAndThenPays) {
    enterAsNewPlayer(Tutorial::Finished);
    const int premium = player().premium;
    openBoard();
    EXPECT_EQ(textOf(Free, Board), "Free");
    EXPECT_FALSE(sees("Free in", Board));
    EXPECT_TRUE(all(FirstSlot, Board).empty());
    shot("draw-undealt");

    tap(DrawOne);
    awaitReveal();
    EXPECT_TRUE(sees("Sable", Reveal));
    shot("draw-one");
    closeReveal();
    // The first draw was free, so the balance is unchanged. The next one costs the 100 that the
    // board now shows.
    expectPremium(premium);
    server().withRole([](server::Role& role) { EXPECT_TRUE(server::findCard(role, 56)); });
    EXPECT_TRUE(all(Free, Board).empty());
    EXPECT_TRUE(sees("Free in", Board));
    EXPECT_EQ(textOf(SinglePrice, Board), "100");

    tap(Deal);
    tap(FirstSlot, Board);
    awaitReveal();
    closeReveal();
    expectPremium(premium - 100);
    shot("draw-dealt");

    tap(DrawTen);
    // The offer to buy more appears in place of a draw, and nothing is charged.
    waitFor("QuickBuyLayer");
    EXPECT_EQ(player().premium, premium - 100);
}

TEST_F(CardDrawJourney, TheVeteranDrawsElevenAndRoyallyAndPaysForADeal) {
    enterAsVeteran();
    const int premium = player().premium;
    openBoard().requestBoard();
    // The lookup is made for its wait: drawing starts once the board has its slots.
    node(FirstSlot, Board);

    tap(DrawTen);
    awaitReveal();
    EXPECT_FALSE(all(Glow, Reveal).empty()) << "the last card is Epic or better";
    shot("draw-eleven");
    closeReveal();
    tap(DrawRoyal);
    awaitReveal();
    shot("draw-souls");
    closeReveal();
    expectPremium(premium - 1500);

    // A deal costs what the board before it asked.
    server().overrideNextReply(374, 0, server::Writer().i8(0).i32(100).i32(1000).i32(500).i32(25).bytes());
    tap(Deal);
    settle();
    // The first deal is free because the board before it asked nothing, but its replaced reply
    // asks 25. The second deal pays that, which takes the total from 1500 to 1525.
    EXPECT_EQ(player().premium, premium - 1500);
    tap(Deal);
    settle();
    EXPECT_EQ(player().premium, premium - 1525);

    tap(Close, Board);
    waitGone(Board);
}

TEST_F(CardDrawJourney, RevealsPlaceTheirCardsAndCallBack) {
    enterAsVeteran();
    eng::Node* scene = eng::director().runningScene();

    GetCardEffects::create(scene, std::vector<DrawnCard>{{5}, {6}, {7}, {8}, {9}});
    eng::Node& five = awaitReveal();
    // Cards in the reveal carry their card id as tag, so get(5) and get(9) are the first and last
    // of the five.
    EXPECT_EQ(five.get(5).position(), eng::Vec2(887, 297));
    EXPECT_EQ(five.get(9).position(), eng::Vec2(207, 165));
    EXPECT_EQ(all(Glow, Reveal).size(), 1u);
    closeReveal();

    // Thirteen cards go in and eleven are placed. All share id 5, so counting the children with
    // that tag counts the cards.
    GetCardEffects::create(scene, std::vector<DrawnCard>(13, {5}));
    EXPECT_EQ(std::ranges::count(awaitReveal().children(), 5, &eng::Node::tag), 11);
    closeReveal();

    int ended = 0;
    routes::revealPetHeroine(scene, 2, [&] { ++ended; });
    awaitReveal("GetPetGirlEffects");
    closeReveal("GetPetGirlEffects");
    // The callback has run once by the time the reveal is gone.
    EXPECT_EQ(ended, 1);
}

}  // namespace
