/*
 * Decodes a fight from a stream whose fields follow each other without markers, so the order of
 * the reads is the format. readFightRecord takes a single wave and readStageRecord up to three,
 * and both share readWave and readTail. Failures build up in the reader and are checked after a
 * run of reads, where a half-built record is dropped.
 */
#include "battle/record/FightRecord.h"

#include "base/ReadBuffer.h"

namespace {

constexpr int MostWaves = 3;
constexpr int ResultWon = 1;

// The fields of a member that some sources leave out.
struct MemberLayout {
    bool hp = true;
    bool extra = true;
};

FightTeam readTeam(ReadBuffer& in, MemberLayout has) {
    FightTeam team;
    team.members = readList(in, in.GetChar(), [has](ReadBuffer& in) {
        // Initializers in braces run from left to right, so station, card and health are read in
        // that order. As plain function arguments the same calls would have no fixed order.
        teamInfoData member{.station = in.GetChar(), .cardId = in.GetInt(), .maxHp = in.GetInt()};
        // A layout without health takes no bytes here and starts the member at full health.
        member.hp = has.hp ? in.GetInt() : member.maxHp;
        member.secondCardId = in.GetInt();
        member.extra = has.extra ? in.GetShort() : 0;
        return member;
    });
    team.petId = in.GetInt();
    return team;
}

msgObject readEvent(ReadBuffer& in) {
    return {in.GetShort(), FightCode{in.GetChar()}, in.GetBool(), in.GetChar(), in.GetChar(), in.GetInt(), in.GetInt()};
}

FightInfoData readWave(ReadBuffer& in, MemberLayout has) {
    FightInfoData wave;
    wave.first = readTeam(in, has);
    wave.second = readTeam(in, has);
    wave.events = readList(in, in.GetShort(), readEvent);
    return wave;
}

fightAward readDrop(ReadBuffer& in) { return {in.GetInt(), {in.GetChar(), in.GetInt(), in.GetInt()}}; }

FightInfoData readStageWave(ReadBuffer& in) {
    const int id = in.GetInt();
    FightInfoData wave = readWave(in, {});
    wave.id = id;
    wave.flag = in.GetChar();
    wave.drops = readList(in, in.GetShort(), readDrop);
    return wave;
}

// The first byte is taken for each source, even where the answer ignores it. Ladder and Race then
// hold a bool that decides, and Tower one more byte that is skipped. For Story, the result is true
// whatever the byte says.
bool readOutcome(ReadBuffer& in, FightTypeFrom from) {
    const bool resultSaysWon = in.GetChar() == ResultWon;
    switch (from) {
    case FightTypeFrom::Ladder:
    case FightTypeFrom::Race: return in.GetBool();
    case FightTypeFrom::Tower: in.Skip(1); return resultSaysWon;
    case FightTypeFrom::Exploration:
    case FightTypeFrom::TreasureHunt: return resultSaysWon;
    default: return true;
    }
}

std::optional<FightResultType> resultTypeOf(FightTypeFrom from) {
    switch (from) {
    case FightTypeFrom::Ladder: return FightResultType::Ladder;
    case FightTypeFrom::Replay: return FightResultType::Replay;
    case FightTypeFrom::Exploration: return FightResultType::Exploration;
    case FightTypeFrom::Race: return FightResultType::Race;
    case FightTypeFrom::GuildBoss: return FightResultType::GuildBoss;
    case FightTypeFrom::TreasureHunt: return FightResultType::TreasureHunt;
    default: return std::nullopt;
    }
}

void readTail(ReadBuffer& in, FightResultType type, FightRecord& record) {
    FightSummary& summary = record.summary.emplace();
    // The rows must exist before setDatas runs, since after a lost fight it matches values to them
    // by card. Taking the last wave needs at least one to be there.
    summary.setLostDatas(record.waves.back().second, record.waves.back().first);
    summary.setDatas(record.win, in, type);
}

}  // namespace

std::vector<int> FightRecord::cardIds() const {
    std::vector<int> ids;
    for (const FightInfoData& wave : waves) {
        for (const FightTeam* team : {&wave.first, &wave.second}) {
            for (const teamInfoData& member : team->members) ids.push_back(member.cardId);
        }
    }
    return ids;
}

std::optional<FightRecord> readFightRecord(ReadBuffer& in, FightTypeFrom from, bool withExtra) {
    FightRecord record;
    record.waves.push_back(readWave(in, {.hp = from != FightTypeFrom::Story, .extra = withExtra}));
    record.win = readOutcome(in, from);
    if (const auto type = resultTypeOf(from)) readTail(in, *type, record);
    if (in.failed()) return std::nullopt;
    return record;
}

std::optional<FightRecord> readStageRecord(ReadBuffer& in) {
    FightRecord record;
    record.win = in.GetBool();
    record.waves = readList(in, in.GetChar(), readStageWave);
    // This check has to come before readTail, which takes the last wave of the list.
    if (record.waves.empty() || record.waves.size() > MostWaves) in.fail();
    if (in.failed()) return std::nullopt;

    readTail(in, FightResultType::Stage, record);
    if (in.failed()) return std::nullopt;
    // A drop with key 0 joins the awards; one with key 12, say, stays in its wave alone. readTail
    // must have run by now, since it creates the summary.
    for (const FightInfoData& wave : record.waves) {
        for (const fightAward& drop : wave.drops) {
            if (drop.key == 0) record.summary->awards.push_back(drop.item);
        }
    }
    return record;
}
