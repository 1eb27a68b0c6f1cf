/*
 * Decodes the bodies of the arena's replies into plain structs. The order of the reads is the
 * format itself, so a field moved, added or dropped shifts all that follow it. Lists begin with
 * their length in one char, which is read before readList takes the entries. The two ranking
 * readers also number their rows, the race's after sorting them.
 */
#include "modes/arena/ArenaProtocol.h"

#include <algorithm>
#include <tuple>

namespace {

std::vector<FighterInfo> readFighters(ReadBuffer& body) {
    return readList(body, body.GetChar(), [](ReadBuffer& in) { return FighterInfo(&in); });
}

// Differs from FighterInfo's reading constructor: the icon comes before the level and is a short,
// and the score stands between rank and power.
FighterInfo readRacer(ReadBuffer& in) {
    FighterInfo racer;
    racer.id = in.GetString();
    racer.name = in.GetString();
    racer.icon = in.GetShort();
    racer.level = in.GetShort();
    racer.rank = in.GetInt();
    racer.score = in.GetInt();
    racer.power = in.GetInt();
    return racer;
}

bool fighter_info_compare(const FighterInfo& a, const FighterInfo& b) {
    // Higher score first, then higher power: 300 points with power 50 stand above 200 with power
    // 900. Equal pairs compare false, as a sort requires.
    return std::tie(a.score, a.power) > std::tie(b.score, b.power);
}

std::vector<FighterInfo> numbered(std::vector<FighterInfo> rows) {
    for (int rank = 0; FighterInfo & row : rows) row.rank = ++rank;
    return rows;
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever this list says, so
// reordering them in the struct would change what is read into which.
FighterInfo::FighterInfo(ReadBuffer* in)
    : id(in->GetString()),
      name(in->GetString()),
      level(in->GetShort()),
      icon(in->GetInt()),
      rank(in->GetInt()),
      power(in->GetInt()) {}

LadderList readLadder(ReadBuffer& body) {
    // Braces evaluate their items from left to right. The arguments of a function call would have
    // no such order, and the reads could get mixed up.
    return {body.GetString(), body.GetInt(), body.GetShort(), body.GetInt(), readFighters(body)};
}

LadderFormation readLadderFormation(ReadBuffer& body) {
    LadderFormation rival{body.GetString()};
    body.Skip(sizeof(int32_t));  // her power, which the list has given already
    const auto cards = readList(body, body.GetChar(), [](ReadBuffer& in) {
        // The position precedes the id in the buffer but follows it in CardData, so it is read
        // into a local first.
        const int position = in.GetChar();
        return CardData{.id = in.GetInt(), .position = position};
    });
    for (const CardData& card : cards) standCard(rival.zhen, card);
    // An id of 0 means no pet, and then no rank is read either.
    if (const int petId = body.GetInt()) {
        standCard(rival.zhen,
                  {.id = petId, .position = ZhenData::PetPosition, .type = CardData::PetType, .rank = body.GetShort()});
    }
    return rival;
}

RaceList readRace(ReadBuffer& body) {
    RaceList race;
    body.GetString();  // the player's own id
    race.score = body.GetInt();
    race.energy = body.GetShort();
    race.place = body.GetInt();
    body.Skip(sizeof(int32_t));
    race.league = body.GetString();
    race.rivals = readList(body, body.GetChar(), readRacer);
    return race;
}

RevengeList readRevengeList(ReadBuffer& body) {
    const auto readEntry = [](ReadBuffer& in) {
        return FightReport{.opponentId = in.GetString(), .opponentName = in.GetString(), .level = in.GetShort()};
    };
    return {body.GetChar(), readList(body, body.GetChar(), readEntry)};
}

std::vector<FightReport> readReports(ReadBuffer& body) {
    return readList(body, body.GetChar(), [](ReadBuffer& in) {
        return FightReport{in.GetString(), in.GetString(), in.GetString(), in.GetShort(), in.GetInt(),
                           in.GetInt(),    in.GetBool(),   in.GetBool(),   in.GetBool(),  in.GetInt()};
    });
}

std::vector<FighterInfo> readLadderRanking(ReadBuffer& body) { return numbered(readFighters(body)); }

std::vector<FighterInfo> readRaceRanking(ReadBuffer& body) {
    auto rows = readList(body, body.GetChar(), [](ReadBuffer& in) {
        FighterInfo row(&in);
        row.score = in.GetInt();
        return row;
    });
    // Rows equal in score and power keep the server's order. Numbering comes last, as it
    // overwrites the ranks read, and such rows still get different ranks.
    std::ranges::stable_sort(rows, fighter_info_compare);
    return numbered(std::move(rows));
}
