/*
 * Simulates fights in a seeded world and checks that their events can be replayed, that strength,
 * placement and special rules show in the results, and that the game's readers accept the records
 * written from them. The replay check keeps its own health and morale for each fighter, changes
 * them only as the events say, and compares the outcome with what the simulation reported. No test
 * here sends a request: each runs its whole body inside the server's world.
 */
#include "battle/record/FightRecord.h"
#include "server/fight/Records.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;

class Fights : public ServerTest {
protected:
    void inWorld(const std::function<void(World&)>& action) {
        // The fixed seed makes the random teams and fights repeatable from run to run.
        start({.seed = 1});
        server->withWorld(action);
    }

    static Team anyTeam(World& world) {
        std::vector<int> cast;
        for (const auto& [id, row] : world.rows<dic_data_soldier>())
            if (id < ChangedFormOffset) cast.push_back(id);
        // Shuffling with the world's own generator keeps the choice of team tied to the seed.
        std::ranges::shuffle(cast, world.generator());
        Team team = enemyTeam(world, cast, 20);
        team.pet = {world.random(1, 4), 10, 2};
        return team;
    }

    // Counts the wins of the first team only, so swapping the arguments asks the opposite
    // question.
    static int winsOf100(World& world, const Team& first, const Team& second) {
        int wins = 0;
        for (int fight = 0; fight < 100; ++fight) wins += simulate(world, first, second).won();
        return wins;
    }
};

// Plays the events as the game does, and checks that each makes sense where it stands.
void expectSoundReplay(const Fight& fight) {
    struct Bars {
        int hp, maxHp, endHp;
        int morale = 50;
        bool buried = false, storing = false, awayOnCombo = false;
    };
    // Keys 6 and 16 get bars in advance, because `at` below throws for a station without any.
    // Values of 1, 1, 1 pass the closing checks as long as no event changes them.
    std::map<int, Bars> fighters{{6, {1, 1, 1}}, {16, {1, 1, 1}}};
    for (const bool first : {true, false})
        for (const Entrant& entrant : (first ? fight.first : fight.second).entrants)
            fighters[stationKey(first, entrant.station)] = {entrant.startHp, entrant.maxHp, entrant.endHp};

    for (const FightEvent& event : fight.events) {
        Bars& who = fighters.at(stationKey(event.firstTeam, event.station));
        // Nothing may happen to a fighter after its death event. A failure here leaves this
        // function but not the test that called it.
        ASSERT_FALSE(who.buried) << "code " << event.code;
        using enum FightCode;
        switch (const auto code = static_cast<FightCode>(event.code)) {
        case atkSkill:
            // Anyone but the pet needs 100 morale or a stored skill: from the opening 50, a gain
            // of 50 is just enough. The skill then uses up both.
            EXPECT_TRUE(event.station == PetPosition || who.morale >= 100 || who.storing) << who.morale;
            who.morale = 0;
            who.storing = false;
            who.awayOnCombo = event.argument != 0;
            // The combo flag was just set from the argument, so the next check holds for a skill,
            // and its targets are checked like those of other attacks.
            [[fallthrough]];
        case atkCom:
        case AtkCombo:
            // AtkCombo is valid only while a combo is open. atkCom must carry an argument exactly
            // when one is open.
            EXPECT_EQ(who.awayOnCombo, code == AtkCombo || event.argument != 0);
            EXPECT_NE(event.targets, 0);
            // Targets stand on the other side, hence the negated team. They must still have health
            // at this point, as the damage follows in events of its own.
            for (const int station : msgObject{.targetMask = event.targets}.targets())
                EXPECT_GT(fighters.at(stationKey(!event.firstTeam, station)).hp, 0);
            break;
        case AtkComboEnd: who.awayOnCombo = false; break;
        case AbilityToStore:
            who.storing = true;
            who.morale = 0;
            break;
        case moraleAdd: who.morale += event.value; break;
        case moraleSub: who.morale -= event.value; break;
        case addHp:
        // The heal is applied inside the check and is not capped: 90 of 100 plus 15 fails, because
        // the event's value must already respect the maximum.
        case ReverseAddHp: EXPECT_LE(who.hp += event.value, who.maxHp); break;
        case death: who.buried = true; break;
        case round:
        case dodge:
        case bufferIn:
        case bufferOut:
        case Transformation: break;
        // Every code not listed above counts as damage, so a new code that leaves health alone
        // needs its own case. Health stops at 0: a blow of 50 against 30 gives 0, not -20.
        default: who.hp = std::max(0, who.hp - event.value);
        }
    }
    for (const auto& [key, bars] : fighters) {
        EXPECT_EQ(bars.hp, bars.endHp) << key;
        // This fails both for a fighter at 0 without a death event and for one that died with
        // health left.
        EXPECT_EQ(bars.buried, bars.hp == 0) << key;
        EXPECT_FALSE(bars.awayOnCombo) << key;
    }
}

TEST_F(Fights, TheCastUsesEveryCodeInReplaysThatEndAsComputed) {
    inWorld([](World& world) {
        constexpr int Count = 200;
        std::set<int> codes;
        int groups = 0;
        for (int round = 0; round < Count; ++round) {
            const Fight fight = simulate(world, anyTeam(world), anyTeam(world));
            expectSoundReplay(fight);
            // If the first team has survivors it must have won, so an ordinary fight never ends
            // with both sides standing and the first team beaten.
            EXPECT_TRUE(fight.first.survivors() == 0 || fight.won());
            for (const FightEvent& event : fight.events) codes.insert(event.code);
            // The order of the last event serves as the number of groups in the fight. The average
            // allowed below, 41 to 79, makes some 20 to 40 seconds of play.
            groups += fight.events.back().order;
        }
        EXPECT_EQ(codes.size(), 25u);
        // A group plays for about half a second.
        EXPECT_THAT(groups / Count, testing::AllOf(testing::Gt(40), testing::Lt(80)));
    });
}

TEST_F(Fights, TheStrongerOrBetterPlacedTeamTendsToWin) {
    inWorld([](World& world) {
        // Both casts hold the same six; only the first three and the last three places are
        // swapped.
        const std::vector<int> guardsInFront{13, 17, 2, 3, 9, 56}, guardsBehind{3, 9, 56, 13, 17, 2};
        EXPECT_GT(winsOf100(world, enemyTeam(world, guardsInFront, 30), enemyTeam(world, guardsInFront, 20)), 80);
        // The same pairing with the sides swapped, so an advantage of the first team cannot pass
        // for one of strength.
        EXPECT_LT(winsOf100(world, enemyTeam(world, guardsInFront, 20), enemyTeam(world, guardsInFront, 30)), 20);
        const Team wellPlaced = enemyTeam(world, guardsInFront, 20), badlyPlaced = enemyTeam(world, guardsBehind, 20);
        EXPECT_GT(winsOf100(world, wellPlaced, badlyPlaced), winsOf100(world, badlyPlaced, wellPlaced) + 15);
    });
}

TEST_F(Fights, RulesAndWavesCarryWounds) {
    inWorld([](World& world) {
        const Team party = enemyTeam(world, {53, 1, 56}, 10);
        Team boss = enemyTeam(world, {1001}, 1);
        boss.members[0].attributes[Health] = 1'000'000;
        // Station 1 starts with no health and is left out, so two of the three take part. The boss
        // starts at half its health, and damage is counted from there: 30,000 dealt would leave
        // 470,000.
        const Fight raid = simulate(world, party, boss, {.rounds = 2, .firstHp = {{1, 0}}, .secondHp = {{0, 500'000}}});
        EXPECT_FALSE(raid.won());
        EXPECT_EQ(raid.first.entrants.size(), 2u);
        EXPECT_EQ(raid.second.hpLeft().at(0), 500'000 - raid.first.damageDealt());

        const Team weak = enemyTeam(world, {1003, 1003, 1003}, 6), mighty = enemyTeam(world, {1008}, 99);
        const std::vector<Fight> waves = simulateWaves(world, party, {weak, mighty, weak});
        // The second wave is lost, so the third is not fought.
        ASSERT_EQ(waves.size(), 2u);
        EXPECT_FALSE(waves.back().won());
        for (const Entrant& entrant : waves[1].first.entrants) {
            const Entrant& before = waves[0].first.entrants.at(entrant.station);
            // Half of the health lost comes back, and the result is the next wave's maximum: 1,000
            // with 400 left gives 700.
            EXPECT_EQ(entrant.maxHp, (before.maxHp + before.endHp) / 2);
        }
    });
}

TEST_F(Fights, TheGameReadsEveryRecordToItsLastByte) {
    inWorld([](World& world) {
        for (const bool win : {true, false}) {
            SCOPED_TRACE(win ? "won" : "lost");
            const Fight fight = simulate(world, enemyTeam(world, {53, 1}, win ? 40 : 1), enemyTeam(world, {1006}, 20));
            ASSERT_EQ(fight.won(), win);
            // Writes a record and reads it back with the game's reader; without a `from` it is
            // read as a stage record. Bytes left over mean that writer and reader disagree about a
            // field.
            const auto read = [&](std::optional<FightTypeFrom> from, auto write, const auto&... arguments) {
                Writer out;
                write(out, arguments...);
                ReadBuffer in(out.bytes(), IO_Endian::Big);
                const FightRecord record = (from ? readFightRecord(in, *from) : readStageRecord(in)).value();
                EXPECT_EQ(in.remaining(), 0u);
                EXPECT_EQ(record.waves.back().events.size(), fight.events.size());
                return record;
            };
            using enum FightTypeFrom;
            read(Replay, writeBareRecord, fight);
            read(GuildWar, writeBareRecord, fight);
            read(Story, writeStoryRecord, fight);
            EXPECT_EQ(read(Tower, writeTowerRecord, fight).win, win);

            for (const auto from : {Ladder, Race}) {
                const auto arena =
                    *read(from, writeArenaRecord, fight, 12, std::vector{Reward::item(10021, 2)}).summary;
                EXPECT_EQ(std::tuple(arena.win, arena.points, arena.awards.at(0).count), std::tuple(win, 12, 2));
                if (!win) {
                    EXPECT_EQ(arena.secondRows.at(0).value, fight.second.damageDealt());
                }
            }

            const auto boss = *read(GuildBoss, writeGuildBossRecord, fight, GuildBossPrize{1, 2, 3, 4}).summary;
            EXPECT_THAT((std::array{boss.boss.bigFigure, boss.boss.figure, boss.boss.coins, boss.boss.third}),
                        ElementsAre(1, 2, 3, 4));
            // The first team has two members, so their two rows must add up to all of its damage.
            EXPECT_EQ(boss.firstRows.at(0).value + boss.firstRows.at(1).value, fight.first.damageDealt());

            const auto treasure = *read(TreasureHunt, writeTreasureRecord, fight, 100053).summary;
            EXPECT_EQ(std::pair(treasure.win, treasure.awards.at(0).id), std::pair(win, 100053));

            const ExplorationPrize found{{10, 20}, 30, {Reward::item(100001), Reward::item(10021)}, 4, 2};
            const auto explored = *read(Exploration, writeExplorationRecord, fight, found).summary;
            const StagePrize prize{{10, 20}, 2, true, {{{0, Reward::item(20001, 5)}}, {{1006, Reward::item(10021)}}}};
            // The fight is written twice, as two waves, so that the prize's second list of drops
            // has a wave to belong to.
            const FightRecord stage = read(std::nullopt, writeStageRecord, std::vector{fight, fight}, prize);
            EXPECT_EQ(std::pair(explored.win, stage.win), std::pair(win, win));
            // A lost record has been checked for its length and outcome; the prizes below are
            // expected of a win only.
            if (!win) continue;
            EXPECT_EQ(std::tuple(explored.exp, explored.favourId, explored.petAdvId), std::tuple(10, 4, 2));
            EXPECT_THAT(explored.awards, ElementsAre(quorvel_daoju_data{1, 100001, 1}, quorvel_daoju_data{2, 10021, 1},
                                                     quorvel_daoju_data{3, 0, 30}));
            EXPECT_EQ(std::tuple(stage.summary->stars, stage.summary->doubled, stage.waves[1].drops.at(0).key),
                      std::tuple(2, true, 1006));
            // The reward under key 0 is listed in the summary, while the one under 1006, an
            // enemy's id, was found in the second wave.
            EXPECT_THAT(stage.summary->awards, ElementsAre(quorvel_daoju_data{4, 20001, 5}));
        }
    });
}

}  // namespace
}  // namespace server
