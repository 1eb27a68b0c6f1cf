// What follows a record's outcome, for each result screen.
#include "base/ReadBuffer.h"
#include "battle/record/FightRecord.h"

namespace {

using Rows = std::vector<quorvel_fight_data>;
using Award = quorvel_daoju_data;

// Rows keep the order of the members, and their value, figure and expGained start at 0.
Rows rowsOf(const FightTeam& team) {
    Rows rows;
    for (const teamInfoData& member : team.members) rows.push_back({member.cardId, member.extra});
    return rows;
}

// A team may hold one card several times, so each pair goes to the first of her rows that has had none.
void readRowValues(ReadBuffer& in, Rows& rows) {
    // All pairs are read before any is matched, so a card without a free row loses its value, but
    // the reader still ends up behind the list.
    const auto pairs = readList(in, in.GetChar(), [](ReadBuffer& in) { return std::array{in.GetInt(), in.GetInt()}; });
    std::vector<bool> filled(rows.size());
    for (const auto [cardId, value] : pairs) {
        for (size_t i = 0; i < rows.size(); ++i) {
            // With rows for cards 7, 9, 7 and pairs (7, 100), (7, 40), the first pair fills row 0.
            // The second finds that one filled, passes 9 and fills row 2.
            if (filled[i] || rows[i].cardId != cardId) continue;
            rows[i].value = value;
            filled[i] = true;
            break;
        }
    }
}

void readExperience(ReadBuffer& in, FightSummary& summary) {
    summary.exp = in.GetInt();
    const int cardExp = in.GetInt();
    // This replaces the rows made from the last wave. The one cardExp read ahead of the list goes
    // to each new row.
    summary.firstRows = readList(in, in.GetChar(), [cardExp](ReadBuffer& in) {
        return quorvel_fight_data{
            .cardId = in.GetInt(), .extra = in.GetShort(), .figure = in.GetInt(), .expGained = cardExp};
    });
}

void readStageWin(ReadBuffer& in, FightSummary& summary) {
    readExperience(in, summary);
    summary.doubled = in.GetBool();
    summary.stars = in.GetChar();
}

void readExplorationWin(ReadBuffer& in, FightSummary& summary) {
    constexpr int GoodsKind = 1;
    readExperience(in, summary);
    summary.favourId = in.GetInt();
    summary.petAdvId = in.GetInt();
    summary.awards = readList(in, in.GetChar(), [](ReadBuffer& in) {
        return Award{in.GetChar() == GoodsKind ? award_type::Goods : award_type::Weapon, in.GetInt(), in.GetInt()};
    });
    summary.awards.push_back({award_type::Coins, 0, in.GetInt()});
}

void readArenaPrizes(ReadBuffer& in, FightSummary& summary) {
    summary.points = in.GetInt();
    summary.awards = readList(in, in.GetChar(), [](ReadBuffer& in) {
        return Award{award_type::ByItemId, in.GetInt(), in.GetInt()};
    });
}

// This tail has pairs for the first team alone, and setDatas returns right after it, so a win and
// a loss are read alike.
void setGangData(ReadBuffer& in, FightSummary& summary) {
    in.Skip(sizeof(int32_t));
    summary.boss = {in.GetInt(), in.GetInt(), in.GetInt(), in.GetInt()};
    readRowValues(in, summary.firstRows);
}

}  // namespace

void FightSummary::setLostDatas(const FightTeam& second, const FightTeam& first) {
    secondRows = rowsOf(second);
    firstRows = rowsOf(first);
}

void FightSummary::setDatas(bool won, ReadBuffer& in, FightResultType tail) {
    type = tail;
    win = won;
    switch (type) {
    case FightResultType::Replay: return;
    case FightResultType::GuildBoss: setGangData(in, *this); return;
    case FightResultType::Stage:
        if (win) readStageWin(in, *this);
        break;
    case FightResultType::Exploration:
        if (win) readExplorationWin(in, *this);
        break;
    case FightResultType::Ladder:
    case FightResultType::Race: readArenaPrizes(in, *this); break;
    case FightResultType::TreasureHunt:
        // The id is read after a win and a loss alike; 0 stands for no weapon and adds no award.
        if (const int weaponId = in.GetInt()) awards.push_back({award_type::Weapon, weaponId, 1});
        break;
    }
    // The value lists follow only a loss, the second team's before the first's. After a won Ladder
    // fight, for instance, the rows keep their starting values of 0.
    if (!win) {
        readRowValues(in, secondRows);
        readRowValues(in, firstRows);
    }
}
