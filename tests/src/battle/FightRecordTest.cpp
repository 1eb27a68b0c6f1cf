/*
 * Feeds hand-written hex records to the fight record readers and compares the teams, events and
 * summaries that come out. Most records are joined from shared strings for teams and events plus
 * an ending that depends on the source of the fight. One table of cases drives both the field
 * checks and the check that cuts a record at each byte, so a new row gets both. The expected rows
 * repeat numbers from the hex strings, and the two have to be changed together.
 */
#include <gmock/gmock.h>

#include "battle/record/BuiltInStory.h"
#include "battle/record/FightDataMgr.h"
#include "battle/record/FightRecord.h"
#include "engine/base/Files.h"
#include "tests/src/data/Hex.h"

namespace {

using From = FightTypeFrom;
using Awards = std::vector<quorvel_daoju_data>;
using Rows = std::vector<quorvel_fight_data>;
using testing::ElementsAre;
using testing::FieldsAre;

// Card 53 (level 7, 200 of 300 health) with pet 1002, against two of card 1001; one event.
const std::string Teams =
    "01 04 00000035 0000012c 000000c8 00000000 0007 000003ea "
    "02 00 000003e9 00000064 00000064 00000000 0002 "
    "   01 000003e9 00000064 00000064 00000000 0003 00000000 ";
// One event: order 0x0102 = 258, code 5, a flag, the byte 1, the target mask 0x92, then 0x28 = 40
// and 0x35 = 53.
const std::string Events = "0001 0102 05 00 01 92 00000028 00000035 ";
// Damage by the enemies (one of whom has no row), then by card 53.
const std::string LoseTail = "03 000003e9 0000000a 00000009 00000063 000003e9 00000014 01 00000035 0000001e ";
const std::string Prizes = "0000000f 01 00002711 00000002 ";
// The 0x64 = 100 goes to the summary, while the 0x32 = 50 ends up in the row of card 53, which
// comes out at level 8 with 9.
const std::string Experience = "00000064 00000032 01 00000035 0008 00000009 ";

const Rows OwnRows{{53, 7}};
const Rows EnemyRows{{1001, 2}, {1001, 3}};
const Rows OwnDamage{{53, 7, 30}};
// Both enemies have id 1001, so damage is dealt out to their rows in order: 10 to the first, 20 to
// the second. The entry for id 9 matches no row and is dropped.
const Rows EnemyDamage{{1001, 2, 10}, {1001, 3, 20}};
const Rows GrownRows{{53, 8, 0, 9, 50}};
const Awards PrizeAwards{{award_type::ByItemId, 10001, 2}};
// The exploration ending lists two awards; the 0x1f4 = 500 after them becomes a third one, for
// coins.
const Awards Finds{{award_type::Goods, 10001, 4}, {award_type::Weapon, 100001, 1}, {award_type::Coins, 0, 500}};

// The defaults fit a fight without damage or growth, so a case names just what its ending changes.
struct Case {
    const char* name;
    From from;
    std::string ending;
    bool win;
    Awards awards = {};
    Rows first = OwnRows;
    Rows second = EnemyRows;
};

// clang-format off
const std::vector<Case> Cases{
    {"ladder won, whatever the result byte", From::Ladder, "02 05" + Prizes, true, PrizeAwards},
    {"ladder lost", From::Ladder, "01 00" + Prizes + LoseTail, false, PrizeAwards, OwnDamage, EnemyDamage},
    {"race won", From::Race, "00 01" + Prizes, true, PrizeAwards},
    {"replay", From::Replay, "02", true},
    {"exploration won", From::Exploration,
     "01" + Experience + "00000002 00000003 02 01 00002711 00000004 07 000186a1 00000001 000001f4", true, Finds, GrownRows},
    {"exploration lost", From::Exploration, "02" + LoseTail, false, {}, OwnDamage, EnemyDamage},
    {"guild boss", From::GuildBoss,
     "00 ffffffff 00000001 00000002 00000003 00000004 01 00000035 0000001e", true, {}, OwnDamage},
    {"treasure won", From::TreasureHunt, "01 000186a1", true, {{award_type::Weapon, 100001, 1}}},
    {"treasure lost", From::TreasureHunt, "00 00000000" + LoseTail, false, {}, OwnDamage, EnemyDamage},
    {"guild war", From::GuildWar, "00", true},
    {"tower won, whatever the win byte", From::Tower, "01 00", true},
    {"tower lost", From::Tower, "02 01", false},
};
// clang-format on

FightRecord read(const Case& each) {
    // The remaining count catches an ending with more bytes than the reader takes.
    ReadBuffer in = readerOf(hexBytes(Teams + Events + each.ending));
    const auto record = readFightRecord(in, each.from);
    EXPECT_EQ(in.remaining(), 0u);
    return record.value();
}

// The order of the table matters here: the first Exploration case has to be the won one, as only
// its ending carries exp and the two ids. The source must occur in the table, since the result of
// the search is dereferenced.
FightRecord firstOf(From from) { return read(*std::ranges::find(Cases, from, &Case::from)); }

TEST(FightRecord, EachSourceHasItsOutcomeAndTail) {
    for (const Case& each : Cases) {
        SCOPED_TRACE(each.name);
        const FightRecord record = read(each);
        EXPECT_EQ(record.win, each.win);
        // Guild war and tower records have no summary, so the loop must move on before it reads
        // one.
        ASSERT_EQ(record.summary.has_value(), each.from != From::GuildWar && each.from != From::Tower);
        if (!record.summary) continue;
        EXPECT_EQ(record.summary->awards, each.awards);
        EXPECT_EQ(record.summary->firstRows, each.first);
        EXPECT_EQ(record.summary->secondRows, each.second);
    }
    EXPECT_EQ(firstOf(From::Race).summary->points, 15);
    const FightSummary explored = *firstOf(From::Exploration).summary;
    EXPECT_THAT((std::array{explored.exp, explored.favourId, explored.petAdvId}), ElementsAre(100, 2, 3));
    EXPECT_THAT(firstOf(From::GuildBoss).summary->boss, FieldsAre(1, 2, 3, 4));
}

TEST(FightRecord, TeamsAndEventsKeepEveryField) {
    const FightRecord record = firstOf(From::Ladder);
    const FightInfoData& wave = record.waves.at(0);
    EXPECT_THAT(wave.first.members, ElementsAre(FieldsAre(4, 53, 300, 200, 0, 7)));
    EXPECT_EQ(wave.first.petId, 1002);
    // The mask 0x92 is kept as a signed byte, hence -110. Its set bits are 1, 4 and 7.
    EXPECT_THAT(wave.events, ElementsAre(FieldsAre(258, FightCode::hurtSkill, false, 1, -110, 40, 53)));
    EXPECT_THAT(wave.events[0].targets(), ElementsAre(1, 4)) << "bit 7 names no station";
    // The ids keep their duplicates and leave out pet 1002.
    EXPECT_THAT(record.cardIds(), ElementsAre(53, 1001, 1001));
}

TEST(FightRecord, OneThatIsCutAnywhereGivesNothing) {
    for (const Case& each : Cases) {
        const std::string whole = hexBytes(Teams + Events + each.ending);
        // The length stays below the full size, because the whole record would be accepted. Length
        // 0 tests an empty buffer.
        for (size_t length = 0; length < whole.size(); ++length) {
            ReadBuffer in = readerOf(whole.substr(0, length));
            ASSERT_FALSE(readFightRecord(in, each.from)) << each.name << ", " << length << " bytes";
        }
    }
}

TEST(FightRecord, AStageHasWavesAndDrops) {
    // Two drops: 0x1f4 = 500 coins under id 0, and one soul 20001 (0x4e21) under id 1001.
    const std::string drops = "01 0002 00000000 03 00000000 000001f4 000003e9 04 00004e21 00000001 ";
    const std::string wave = "00000009" + Teams + Events + drops;
    const auto readStage = [](const std::string& hex) {
        ReadBuffer in = readerOf(hexBytes(hex));
        return readStageRecord(in);
    };

    const FightRecord won = readStage("01 02" + wave + wave + Experience + "01 03").value();
    EXPECT_EQ(won.waves.at(1).id, 9);
    EXPECT_THAT(won.waves[1].drops.at(1), FieldsAre(1001, quorvel_daoju_data{award_type::Soul, 20001, 1}));
    // Each of the two waves drops 500 coins, and they stay two awards instead of one of 1000.
    EXPECT_EQ(won.summary->awards, Awards(2, {award_type::Coins, 0, 500})) << "a soul's drop has to be tapped";
    EXPECT_EQ(won.summary->firstRows, GrownRows);
    EXPECT_TRUE(won.summary->doubled);
    EXPECT_EQ(won.summary->stars, 3);

    EXPECT_EQ(readStage("00 01" + wave + LoseTail).value().summary->secondRows, EnemyDamage);
    // No waves and four waves are both refused, although the four are complete. The last record
    // ends after the doubling byte and lacks its stars.
    EXPECT_FALSE(readStage("00 00" + LoseTail));
    EXPECT_FALSE(readStage("00 04" + wave + wave + wave + wave + LoseTail));
    EXPECT_FALSE(readStage("01 01" + wave + Experience + "01"));
}

TEST(FightRecord, AStoryHasFullHealthAndMayLackTheExtra) {
    // The word after the 300 health is 0, yet the member is read with 300 of 300.
    ReadBuffer in = readerOf(hexBytes("01 04 00000035 0000012c 00000000 00000000 00 00000000 0000 01"));
    const FightRecord record = readFightRecord(in, From::Story, false).value();
    EXPECT_THAT(record.waves[0].first.members, ElementsAre(FieldsAre(4, 53, 300, 300, 0, 0)));
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(FightRecord, TheBuiltInStoryIsThePackagesFile) {
    eng::files::setSearchPaths({"assets"});
    // Holds the built-in bytes equal to the packaged file, so neither can be changed alone.
    EXPECT_EQ(eng::files::read("cartoon/f2.dat"), std::string(builtInStory().begin(), builtInStory().end()));
    EXPECT_EQ(builtInStory().size(), 4095u);

    ReadBuffer in(builtInStory(), IO_Endian::Big);
    // The record is a temporary that ends with this statement, so the wave is copied out of it.
    const FightInfoData wave = readFightRecord(in, From::Story).value().waves[0];
    EXPECT_EQ(wave.first.members.size(), 4u);
    EXPECT_EQ(wave.second.members.size(), 4u);
    ASSERT_EQ(wave.events.size(), 283u);
    EXPECT_EQ(wave.events.back().order, 168);
    EXPECT_EQ(wave.events.back().code, FightCode::death);
}

TEST(FightRecord, AKeptRecordCanBeReadAgainFromItsStart) {
    // The two leading bytes are skipped first: what is kept has to begin at the reader's position,
    // not at the start of its buffer.
    ReadBuffer reply = readerOf(hexBytes("ffff" + Teams + Events + "01"));
    reply.Skip(2);
    FightDataMgr::getInstance()->SetRoundData(&reply);
    // Emptying the reply shows that the kept record does not depend on it. The second pass below
    // succeeds only if reading starts from the first byte again.
    reply = {};
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(readFightRecord(*FightDataMgr::getInstance()->GetRoundData(), From::Replay));
    }
    FightDataMgr::destroyInstance();
}

}  // namespace
