/*
 * Takes a leader and a plain member through the guild's bosses and shop, then feeds the boss
 * screen made-up chains. Tags tie the pieces together: a boss, its health bar and the halo's
 * parent are numbered by the same boss index. Fights and purchases go through the client, and
 * expectPurseInStep() then compares coins and honour with the server's role. A made-up chain must
 * be set before the boss screen opens, because opening it asks for the chain.
 */
#include "engine/widgets/LoadingBar.h"
#include "heroines/formation/FormationBoard.h"
#include "tests/journeys/support/GuildJourney.h"

namespace {

using server::Writer;

enum Home { Bosses = 69, Shop = 70 };
enum Chain { Back = 425, Fight = 426, FirstBoss = 470, Halo = 483, FirstHpBar = 2284, CloseRanking = 2554 };

class GuildBoss : public GuildJourney {
protected:
    float hpPercent(int boss) { return static_cast<eng::LoadingBar&>(node(FirstHpBar + boss)).percent(); }
    // The halo hangs on the current boss's node, so the parent's tag less FirstBoss is the index.
    int currentBoss() { return node(Halo, "GangBoss").parent()->tag() - FirstBoss; }
    void expectPurseInStep() {
        server().withRole([this](server::Role& role) {
            EXPECT_EQ(std::tie(player().coins, player().third), std::tie(role.profile().coins, role.profile().third));
        });
    }
};

// The bosses and the shop are open to every position.
class GuildBossByPosition : public GuildBoss, public testing::WithParamInterface<server::Position> {
protected:
    // The position is changed before the guild opens, so the screen is built for it.
    void SetUp() override {
        enterAsVeteran();
        if (GetParam() == server::Position::Member) becomePlainMember();
        openGuild();
    }
};

INSTANTIATE_TEST_SUITE_P(, GuildBossByPosition, testing::Values(server::Position::Leader, server::Position::Member),
                         [](const auto& test) { return test.param == server::Position::Leader ? "Leader" : "Member"; });

TEST_P(GuildBossByPosition, AFightWoundsTheBossAndSpendsItsHeroines) {
    enum { Skip = 123, Continue = 68 };
    using namespace board_tag;
    openBy(Bosses, "GangLayer", "GangBoss");
    shotWithoutToast("guild-bosses");
    const int boss = currentBoss();
    const float hp = hpPercent(boss);
    tap(FirstBoss + 6);
    waitText("This boss has not appeared yet.");
    openBy(FirstBoss, "GangBoss", "RankingGangMsg");
    shotWithoutToast("guild-boss-ranking");
    tap(CloseRanking);
    waitGone("RankingGangMsg");

    // Chain and board_tag both have a Fight and a Back, so the scope is written out here.
    openBy(Chain::Fight, "GangBoss", "GangArray");
    tap(board_tag::Fight);
    waitText("Place at least one heroine.");
    tap(Automatic, "GangArray");
    settle();
    shotWithoutToast("guild-boss-formation");
    const int honour = player().third;
    tap(board_tag::Fight);
    waitFor("FightArenaLayer");
    step(3);
    shot("guild-boss-fight");
    tap(Skip);
    waitFor("FightResult");
    step(2);
    shot("guild-boss-result");
    tap(Continue, "FightResult");
    waitGone("GangArray");
    settle();
    // The index from before the fight is used again, so the health compared is that of the same
    // boss even if the halo should move.
    EXPECT_LT(hpPercent(boss), hp);
    EXPECT_GT(player().third, honour);
    expectPurseInStep();

    openBy(Chain::Fight, "GangBoss", "GangArray");
    // The heroines spent in the fight stand in the first six cells and can no longer be used.
    for (int cell = 0; cell < 6; ++cell) EXPECT_FALSE(node(FirstCell + cell, List).userData<BoardCard>()->usable);
    tap(board_tag::Back, "GangArray");
    tap(Chain::Back, "GangBoss");
    EXPECT_TRUE(sees("Dawn Wardens"));
}

TEST_F(GuildBoss, AnOddChainIsShownSafelyAndOffersNoFight) {
    enterAsVeteran();
    openGuild();
    Writer chain;
    chain.i8(9);
    // Nine records, in state 1 except for the last, carry 0 and 5 where the next test sends 100
    // and 60. The bar must read 0, and Fight must ask for no formation.
    for (int boss = 0; boss < 9; ++boss) chain.i32(boss).i8(boss == 8 ? 0 : 1).i32(0).i32(5).i8(0);
    server().overrideNextReply(static_cast<int>(Command::BossChain), 0, chain.bytes());
    openBy(Bosses, "GangLayer", "GangBoss");
    EXPECT_EQ(hpPercent(0), 0);
    tap(Fight);
    settle();
    EXPECT_EQ(requestCount(Command::BossFormation), 0);
}

// Of the bosses that could be fought, the last is the current one: it alone looks so, and Fight attacks it.
TEST_F(GuildBoss, OnlyTheLastFightableBossLooksCurrentAndIsFought) {
    enterAsVeteran();
    openGuild();
    // State 0 stands for a boss that can be fought, so 1 and 2 qualify and the later one, index 2,
    // is expected.
    const int states[] = {1, 0, 0, 2};
    Writer chain;
    chain.i8(std::ssize(states));
    for (int boss = 0; boss < std::ssize(states); ++boss) chain.i32(boss).i8(states[boss]).i32(100).i32(60).i8(0);
    server().overrideNextReply(static_cast<int>(Command::BossChain), 0, chain.bytes());
    openBy(Bosses, "GangLayer", "GangBoss");
    settle();
    shotWithoutToast("guild-bosses-two-fightable");
    std::vector<int> halos, bright;
    for (const eng::Node* halo : all(Halo, "GangBoss")) halos.push_back(halo->parent()->tag() - FirstBoss);
    for (int boss = 0; boss < std::ssize(states); ++boss)
        if (static_cast<eng::Widget&>(node(FirstBoss + boss)).isBright()) bright.push_back(boss);
    EXPECT_THAT(halos, testing::ElementsAre(2));
    EXPECT_THAT(bright, testing::ElementsAre(2));

    openBy(Chain::Fight, "GangBoss", "GangArray");
    tap(board_tag::Automatic, "GangArray");
    settle();
    tap(board_tag::Fight);
    waitUntil([&] { return requestCount(Command::BossFight) == 1; }, "the fight's request");
    const std::vector<uint8_t> fight = server().lastRequest(static_cast<int>(Command::BossFight));
    // The request opens with the boss id as four bytes, highest first, so 0 0 0 2 is boss 2. The
    // size is asserted first because the range would otherwise run past the end.
    ASSERT_GE(fight.size(), 4u);
    EXPECT_THAT(std::vector(fight.begin(), fight.begin() + 4), testing::ElementsAre(0, 0, 0, 2));
}

TEST_P(GuildBossByPosition, HonourBuysFromACellAndFromItsDetails) {
    enum { CloseShop = 468, Balance = 516, Buy = 766, Picture = 1126, Potion = 10022, Weapon = 100010 };
    const auto owned = [this](int itemId) {
        int count = 0;
        server().withRole([&](server::Role& role) { count = role.itemCount(itemId); });
        return count;
    };
    openBy(Shop, "GangLayer", "GangShop");
    shotWithoutToast("guild-shop");
    const int honour = player().third, potions = owned(Potion), weapons = owned(Weapon);
    tapNth(0, Buy);
    // The first item costs 40 honour. The weapon bought from its details costs 400, which makes
    // 440 in all.
    waitText(std::to_string(honour - 40), Balance);
    tapNth(4, Picture);
    waitFor("PageWeaponMsg");
    step(0.4f);
    shotWithoutToast("guild-shop-details");
    tapText("Buy", "PageWeaponMsg");
    waitText(std::to_string(honour - 440), Balance);
    tapAt({20, 20});
    waitGone("PageWeaponMsg");
    // The purchase from the details counts against the same daily limit as the cell's button, so
    // this one is refused and the bag gains just one weapon.
    tapNth(4, Buy);
    waitText("You have bought all of these that you can today.");
    EXPECT_EQ(std::pair(owned(Potion), owned(Weapon)), std::pair(potions + 1, weapons + 1));
    expectPurseInStep();
    tap(CloseShop);
    EXPECT_FALSE(shows("GangShop"));
}

}  // namespace
