/*
 * Checks stage fights, sweeps, resets and soul collection by sending requests and comparing the
 * replies with the role's state on the server. The usual path is to enter as a new role or a
 * veteran, note a starting value, send a request and test the difference. Where chance or rare
 * events matter, edit() calls the model directly many times. The last test needs no client and
 * checks that the data sheets refer to each other correctly.
 */
#include "server/model/Stages.h"

#include "battle/record/FightRecord.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/StoryRows.h"
#include "modes/stages/StageProtocol.h"
#include "server/model/MysteryShop.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

enum Command { Reset = 202, FightStage = 203, Sweep = 204, CollectSouls = 205 };

class StageRequests : public ServerTest {
protected:
    FightRecord fight(int stageId) {
        Received reply = client->call(FightStage, Writer().i32(stageId));
        // value() throws if the reply holds no record, so a refused fight ends the test here.
        return readStageRecord(reply.body).value();
    }
    Received sweep(int stageId, int count, bool paid = false) {
        return client->call(Sweep, Writer().i32(stageId).i8(count).i8(paid));
    }
    int owned(int itemId) {
        int count = 0;
        edit([&](Role& role) { count = role.itemCount(itemId); });
        return count;
    }
};

TEST_F(StageRequests, ANewRoleWinsTheFirstChapterAndGainsALevelWithEachStage) {
    enterAsNewRole();
    // Stage 2 is refused while stage 1 has not been won.
    EXPECT_EQ(client->call(FightStage, Writer().i32(2)).status, status::NotNow);
    // Each round first simulates 200 battles with the team the role would field, then fights
    // through the server until it wins. A lost try is followed by 6 stamina, so that bad luck does
    // not leave the role unable to fight.
    for (int stageId = 1; stageId <= 8; ++stageId) {
        edit([&](Role& role) {
            if (stageId == 2) gainCard(role, 56);
            // This must follow gainCard, or the new card could not take its place in the team that
            // is simulated and then fights.
            arrangeStrongest(role);
            const auto waves = wavesOf(role.world(), *role.world().row<dic_data_pass>(stageId));
            int wins = 0;
            for (int trial = 0; trial < 200; ++trial)
                wins += simulateWaves(role.world(), teamOf(role), waves).back().won();
            // The tutorial counts on its two fights.
            EXPECT_GE(wins, stageId <= 2 ? 200 : 160) << "stage " << stageId;
        });
        while (!fight(stageId).win) edit([](Role& role) { role.grant({Reward::Stamina, 6}); });
        EXPECT_EQ(profile().level, stageId + 1);
        EXPECT_EQ(profile().highestStage, stageId + 1);
    }
    // Entering cleared the earlier pushes, so these are the eight rises from level 1 to level 9.
    EXPECT_EQ(std::ranges::count(client->pushes, push::LevelUp, &Received::command), 8);
    EXPECT_EQ(owned(20005), 10) << "enough to summon a fourth heroine";
}

TEST_F(StageRequests, AWinGivesWhatItsRecordShowsAndASoulOnlyOnce) {
    enterAsVeteran();
    const Profile before = profile();
    const int soulsBefore = owned(20012);
    const FightRecord record = fight(23);
    ASSERT_TRUE(record.win && record.summary->doubled);
    // The record shows the single amount even when the win is doubled: an award of 100 coins adds
    // 200 to the profile.
    EXPECT_EQ(profile().coins - before.coins, 2 * record.summary->awards.back().count);
    EXPECT_EQ(profile().exp - before.exp, record.summary->exp);
    EXPECT_EQ(before.stamina - profile().stamina, 4);
    EXPECT_EQ(owned(20012) - soulsBefore, 5);

    // The same soul is asked for twice, but the count rises only from 5 to 6.
    for (int repeat = 0; repeat < 2; ++repeat) client->call(CollectSouls, Writer().i8(3).i8(0).i8(1).i8(1));
    EXPECT_EQ(owned(20012) - soulsBefore, 6);

    // The win changed the profile, so the loss needs a new starting point. It costs 10 stamina and
    // gives no coins.
    const Profile beforeLoss = profile();
    EXPECT_FALSE(fight(1008).win);
    EXPECT_EQ(std::pair(profile().coins, profile().stamina), std::pair(beforeLoss.coins, beforeLoss.stamina - 10));
}

TEST_F(StageRequests, SweepsAndResetsKeepToTheirLimits) {
    enterAsVeteran();
    const int premium = profile().premium;
    EXPECT_EQ(sweep(1, 1).status, status::BadRequest);
    EXPECT_EQ(sweep(3, -5).status, status::BadRequest);
    EXPECT_EQ(sweep(21, 1).status, 208) << "two stars";
    // Ten sweeps are refused as a whole and use up no attempts, since three single sweeps still
    // succeed below.
    EXPECT_EQ(sweep(1001, 10).status, status::NoAttemptsLeft);
    EXPECT_EQ(client->call(Reset, Writer().i32(1001)).status, status::NotNow);

    // Each round uses up the three attempts by sweeping, and a fight is then refused because it
    // draws on the same attempts. Two resets succeed and the third gives 207, which makes nine
    // sweeps in all.
    for (const int resetStatus : {0, 0, 207}) {
        for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(sweep(1001, 1).status, status::Ok);
        EXPECT_EQ(client->call(FightStage, Writer().i32(1001)).status, status::NoAttemptsLeft);
        EXPECT_EQ(client->call(Reset, Writer().i32(1001)).status, resetStatus);
    }

    const int stamina = profile().stamina;
    // The free sweeps left do not cover ten. Without consent to pay, the request is refused and
    // takes no stamina.
    EXPECT_EQ(sweep(3, 10).status, SweepMustBePaid);
    EXPECT_EQ(profile().stamina, stamina);
    Received paid = sweep(3, 10, true);
    const SweepReply swept = readSweep(paid.body);
    EXPECT_EQ(paid.body.remaining(), 0u);
    // One of the ten is still free and the other nine cost 2 each, 18 in all. The starting balance
    // was read before the resets, so they must not have taken any premium.
    EXPECT_EQ(std::tuple(swept.rewards.sweeps.size(), swept.freeSweepsLeft, swept.premium),
              std::tuple(10u, 0, premium - 9 * 2));
    EXPECT_EQ(sweep(3, 10, true).status, status::NotEnoughStamina);
}

TEST_F(StageRequests, TheMerchantComesOnceAnHourAtMost) {
    enterAsVeteran();
    edit([](Role& role) {
        for (int win = 0; win < 500; ++win) maybeMeetMerchant(role);
    });
    // call() keeps the pushes that arrive before its reply, so this sweep serves to bring in the
    // merchant's push.
    sweep(3, 1);
    // ASSERT rather than EXPECT, because the next line dereferences what it finds.
    ASSERT_EQ(std::ranges::count(client->pushes, push::MysteryShop, &Received::command), 1);
    EXPECT_EQ(std::ranges::find(client->pushes, push::MysteryShop, &Received::command)->body.GetInt(), 3600);
}

template <class Row>
void expectSourcesDrop(World& world) {
    for (const auto& [id, item] : world.rows<Row>()) {
        // With whereKind zero the text is not read as stage numbers, and the item has nothing to
        // check.
        for (const int stageId : item.whereKind ? sheet::numbers(item.whereText) : std::vector<int>{}) {
            const auto* stage = world.row<dic_data_pass>(stageId);
            EXPECT_TRUE(stage && stage->mode != dic_data_pass::Plain &&
                        std::ranges::count(rollItems(world, *stage, true), id, &Reward::id))
                << "item " << id << ", stage " << stageId;
        }
    }
}

TEST_F(StageRequests, TheSheetsAgree) {
    start();
    server->withWorld([](World& world) {
        // The -1 lets a stage without a dialogue pass the check below.
        std::set<int> dialogues{-1};
        for (const auto& [index, line] : world.rows<dic_data_dialogue>()) dialogues.insert(line.id);
        for (const auto& [id, stage] : world.rows<dic_data_pass>()) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(world.row<dic_data_plate>(stage.chapterId));
            EXPECT_TRUE(dialogues.contains(stage.startDialogue) && dialogues.contains(stage.bossDialogue));
            const std::vector<int> enemies = sheet::numbers(stage.enemyIds);
            for (const int enemy : enemies) EXPECT_TRUE(world.row<dic_data_soldier>(enemy));
            // The game knows the boss and the carrier of a soul by card id alone.
            EXPECT_EQ(std::ranges::count(enemies, enemies.at(0)), 1);
            for (const Reward& item : rollItems(world, stage, true)) {
                EXPECT_TRUE(world.row<dic_data_goods>(item.id) || world.row<dic_data_soul>(item.id) ||
                            world.row<dic_data_weapon>(item.id));
            }
        }
        expectSourcesDrop<dic_data_goods>(world);
        expectSourcesDrop<dic_data_soul>(world);
        expectSourcesDrop<dic_data_weapon>(world);
    });
}

}  // namespace
}  // namespace server
