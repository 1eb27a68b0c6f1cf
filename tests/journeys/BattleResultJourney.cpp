/*
 * Drives the result screen that closes a battle and checks both what it displays and what it books
 * on the player. Tests start from summaryOf(), change the fields that matter for their result
 * type, and then either put the screen straight over the hub with show() or reach it through a
 * short fight with fightOver(). Nodes are found by numeric tag beneath "FightResult", so one
 * result at a time may be on screen. Showing a result can already pay coins and experience, which
 * is why tests read the player's totals before they show it.
 */
#include "battle/record/FightDataMgr.h"
#include "battle/result/FightResult.h"
#include "data/DatabaseMgr.h"
#include "data/PushStores.h"
#include "data/sheets/AllRows.h"
#include "engine/base/Events.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/journeys/support/BattleJourney.h"
#include "tests/src/data/Hex.h"

namespace {

using Result = FightResultType;

class BattleResult : public BattleJourney {
protected:
    static constexpr int Potion = 10021;

    void SetUp() override { enterAsVeteran(); }

    // The last number of each row feeds the damage bars. 1800 is the largest of the four, which
    // gives the loss test round percentages, so changing a row here changes the expectations
    // there.
    static FightSummary summaryOf(Result type, bool win = true) {
        FightSummary summary;
        summary.type = type;
        summary.win = win;
        summary.firstRows = {{Lyra, 40, 900}, {Aria, 38, 450}};
        summary.secondRows = {{Wolf, 12, 1800}, {Slime, 11, 0}};
        return summary;
    }

    // The result alone, over the hub, once its numbers have rolled.
    void show(const FightSummary& summary, int sourceId = 0) {
        // The handle is weak, so it is empty when the earlier result has already closed itself.
        // One that is still there must go first, or tag lookups would find nodes of both screens.
        if (_shown) _shown->removeFromParent();
        _shown = waitFor("MainLayer")->addChild(FightResult::create(summary, sourceId), 1000);
        step(1.2f);
    }

    // The result at the end of a fight that lies over `host`.
    void fightOver(eng::Node* host, FightTypeFrom from, const FightSummary& summary) {
        battle::Options options;
        options.host = host;
        // The callback writes to the fixture, and the counter is not reset between fights: a test
        // that runs two fights ends with 2.
        options.onLeave = [this] { ++timesLeft; };
        open(from, {{wave(team({Lyra}), team({Wolf}))}, summary.win, summary}, options);
        waitFor("FightResult");
        step(1.2f);
    }

    // The cast is unchecked, so the tag must belong to loading bars. Rows count from 0 within one
    // side, as each side has its own tag.
    float percentOf(int tag, size_t row) {
        return static_cast<eng::LoadingBar*>(all(tag, "FightResult").at(row))->percent();
    }
    std::string text(int tag) { return textOf(tag, "FightResult"); }
    size_t count(int tag) { return all(tag, "FightResult").size(); }

    int timesLeft = 0;

private:
    eng::Weak<eng::Node> _shown;
};

TEST_F(BattleResult, AStageWinPaysCoinsAndExperienceAndLevelsTheCards) {
    constexpr int BossStage = 3, PlainStage = 1;
    game_data_quorvel& lyra = player().cards[Lyra];
    lyra.level = 5;
    lyra.exp = 1;
    const int quality = ConstantsLoader::soldierConf(Lyra)->quality;
    FightSummary summary = summaryOf(Result::Stage);
    summary.exp = 30;
    summary.stars = 2;
    summary.doubled = true;
    summary.awards = {{award_type::Coins, 0, 120},     {award_type::Goods, Potion, 3}, {award_type::Goods, 20001, 2},
                      {award_type::Weapon, 100001, 1}, {award_type::Card, Brynn, 1},   {award_type::Goods, 7, 1}};
    // Exactly enough to finish levels 5 and 6 with 3 to spare. With the 1 point she starts with,
    // Lyra ends at level 7 with 4 points.
    summary.firstRows[0].expGained = getTotalExp(quality, 5) + getTotalExp(quality, 6) + 3;
    const int coins = player().coins, exp = player().exp;

    show(summary, BossStage);
    step(2);
    shot("result-stage");
    // 120 coins, doubled. The doubling leaves the player's experience alone, which rises by the
    // plain 30 below.
    EXPECT_EQ(text(36), "240");
    // Six awards go in. The coins entry and goods 7 get no icon, which leaves the potion, goods
    // 20001, the weapon and the card.
    EXPECT_EQ(count(232), 4u) << "neither coins nor an unknown item";
    EXPECT_EQ((std::array{count(23), count(24), count(25)}), (std::array<size_t, 3>{1, 1, 0}));
    EXPECT_EQ(std::pair(player().coins, player().exp), std::pair(coins + 240, exp + 30));
    EXPECT_EQ(std::pair(lyra.level, lyra.exp), std::pair(7, 4));
    EXPECT_EQ(textOf(63, all(39, "FightResult").at(0)->parent()), "7");

    // A card's level is capped by the player's level. Starting at the cap with a million points
    // gained shows that the surplus cannot push her past it.
    lyra.level = ConstantsLoader::lvlimitConf(player().level)->cardLevel;
    const int cap = lyra.level;
    summary.firstRows[0].expGained = 1'000'000;
    // The summary still carries 30 experience, but a pending level-up brings its own value, 5.
    // That value must stand afterwards, without the 30 added on top.
    UpGradeMgr::getInstance()->setUpGradeData({player().level, player().level, false, 5, 900});
    show(summary, PlainStage);
    // The summary still has two stars, yet this stage shows none.
    EXPECT_EQ(count(23), 0u);
    EXPECT_EQ(lyra.level, cap);
    EXPECT_EQ(player().exp, 5) << "the level-up has set it";
}

TEST_F(BattleResult, ALossComparesEveryonesDamage) {
    FightSummary summary = summaryOf(Result::Ladder, false);
    show(summary);
    shot("result-lost");
    // Both sides share one scale, set by the largest damage of the fight: 900 of 1800 is 50, 450
    // is 25, and 1800 fills its bar.
    EXPECT_EQ((std::array{percentOf(82, 0), percentOf(82, 1), percentOf(102, 0)}), (std::array{50.f, 25.f, 100.f}));
    EXPECT_TRUE(sees("1800"));

    // With no damage at all the largest value is 0. A percentage divided by it would be NaN, which
    // compares unequal to 0 and fails here.
    summary.firstRows = summary.secondRows = {{Lyra, 1, 0}};
    show(summary);
    EXPECT_EQ(percentOf(82, 0) + percentOf(102, 0), 0);
}

TEST_F(BattleResult, TheTappedCardHoldsThePrizeAndCardsWithoutAnAwardAreEmpty) {
    FightSummary summary = summaryOf(Result::Ladder);
    summary.points = 15;
    // Two awards for three cards, so one card stays empty. The second award has item id 0 and
    // still shows its amount, "*800".
    summary.awards = {{award_type::ByItemId, Potion, 2}, {award_type::ByItemId, 0, 800}};
    show(summary);
    shot("result-ladder");
    EXPECT_EQ(count(311), 0u);
    // Read before the tap, because the first award must later be found at the place of the card
    // that was picked.
    const float pickedX = node(310).worldPosition().x;
    tap(310);
    step(1);
    shot("result-ladder-turned");
    std::vector<std::string> counts;
    for (eng::Node* label : all(323, "FightResult")) counts.push_back(static_cast<eng::Text*>(label)->text());
    EXPECT_THAT(counts, testing::ElementsAre("*2", "*800", ""));
    EXPECT_TRUE(sees("No prize this time", "FightResult"));
    EXPECT_EQ(all(323, "FightResult").at(0)->worldPosition().x, pickedX);
    EXPECT_EQ(count(311), 1u);

    show(summaryOf(Result::Race));
    EXPECT_EQ(imageOf(300), "ui_jjc1132.png");
    tap(306);
    tap(311);
    waitGone("FightResult");
}

TEST_F(BattleResult, AnExplorationShowsItsPetFirst) {
    FightSummary summary = summaryOf(Result::Exploration);
    summary.petAdvId = 1;
    // Enough for one level and 7 points over, so the player must rise by exactly one.
    summary.exp = player().nextLevelExp + 7;
    summary.awards = {{award_type::Coins, 0, 50}};
    const int level = player().level, coins = player().coins;
    int told = 0;
    const auto listening = eng::notifications().listen(battle::ExplorationOver, [&](const auto&) { ++told; });

    show(summary);
    shot("result-pet");
    EXPECT_EQ(text(4), "Ember Egg is now your pet!");
    tapAt({480, 300});
    tap(18, "FightResult");
    // Checked after the pet has been dismissed and the spoils closed: the pet shown first must not
    // swallow the payout.
    EXPECT_EQ(std::pair(player().level, player().coins), std::pair(level + 1, coins + 50));
    EXPECT_EQ(told, 1);

    summary.petAdvId = 0;
    summary.favourId = 2;
    show(summary);
    EXPECT_TRUE(shows("GetPetGirlEffects"));
    // A touch during the reveal may have no effect, so the condition taps again at each check. The
    // comma operator drops the tap's result and waits on the count.
    waitUntil([&] { return tapAt({480, 300}), count(18) == 1; }, "the spoils after the reveal");
}

TEST_F(BattleResult, ATreasureAndAGuildBossReturnToTheirScreens) {
    eng::Node* screen = waitFor("MainLayer");
    FightSummary treasure = summaryOf(Result::TreasureHunt);
    treasure.awards = {{award_type::Weapon, WeaponIdOffset + Aria, 1}};
    int told = 0;
    const auto listening = eng::notifications().listen(battle::TreasureHuntOver, [&](const auto&) { ++told; });
    fightOver(screen, FightTypeFrom::TreasureHunt, treasure);
    shot("result-treasure");
    EXPECT_EQ(imageOf(925), ConstantsLoader::weaponConf(WeaponIdOffset + Aria)->icon);
    tap(922);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(shows("FightArenaLayer"));

    FightSummary boss = summaryOf(Result::GuildBoss);
    // The first and third numbers appear on the screen, while the second is paid as coins and the
    // fourth is added to player().third.
    boss.boss = {1350, 200, 9000, 6};
    const int coins = player().coins, third = player().third;
    // The treasure hunt lies directly over the main screen, but this fight gets a layer of its
    // own. Leaving must destroy that layer, which empties the weak handle, and keep the screen
    // beneath it running.
    const eng::Weak<eng::Node> formation = screen->addChild(eng::Layer::create(), 1000);
    fightOver(formation, FightTypeFrom::GuildBoss, boss);
    shot("result-guild-boss");
    EXPECT_EQ(text(873) + " " + text(864), "1350 9000");
    EXPECT_EQ(std::pair(player().coins, player().third), std::pair(coins + 200, third + 6));
    tap(68, "FightResult");
    EXPECT_FALSE(formation);
    EXPECT_TRUE(screen->isRunning());
    EXPECT_EQ(timesLeft, 2);
}

TEST_F(BattleResult, AReplayNamesBothSidesAndCanBeWatchedAgain) {
    const ReadBuffer kept =
        readerOf(hexBytes("01 00 00000035 00000064 00000064 00000000 0001 00000000 00 00000000 0000 01"));
    FightReport report;
    report.opponentName = "Morgana";
    report.icon = Cinder;
    report.attacked = false;
    // Both the rounds and the report must be in the manager before the replay opens, since the
    // rounds are read back from it.
    FightDataMgr::getInstance()->SetRoundData(&kept);
    FightDataMgr::getInstance()->SetFightReportData(report);

    ASSERT_TRUE(battle::open(FightTypeFrom::Replay, *FightDataMgr::getInstance()->GetRoundData()));
    waitFor("FightResult");
    shot("result-replay");
    // With `attacked` false the opponent is named first and the player second.
    EXPECT_EQ(std::pair(text(333), text(334)), std::pair(report.opponentName, player().name));
    EXPECT_EQ(imageOf(331) + " " + imageOf(332), "ui_jjc15.png ui_jjc123.png");
    tap(337);
    EXPECT_FALSE(shows("FightResult"));
    EXPECT_EQ(timeScale(), 1.2f);
    tap(338);
    waitGone("FightArenaLayer");
}

}  // namespace
