#include "battle/record/ResultTail.h"

#include <algorithm>

#include "base/ReadBuffer.h"

namespace {

using Rows = std::vector<quorvel_fight_data>;
using Award = quorvel_daoju_data;

Rows rowsOf(const FightTeam& team) {
    Rows rows;
    for (const teamInfoData& member : team.members) rows.push_back({member.cardId, member.extra});
    return rows;
}

// A team may hold one card several times, so each pair goes to the first of her rows that has had none.
void readRowValues(ReadBuffer& in, Rows& rows) {
    const auto pairs = readList(in, in.GetChar(), [](ReadBuffer& in) { return std::array{in.GetInt(), in.GetInt()}; });
    std::vector<bool> filled(rows.size());
    for (const auto [cardId, value] : pairs) {
        for (size_t i = 0; i < rows.size(); ++i) {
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

void readGuildBoss(ReadBuffer& in, FightSummary& summary) {
    in.Skip(sizeof(int32_t));
    summary.boss = {in.GetInt(), in.GetInt(), in.GetInt(), in.GetInt()};
    readRowValues(in, summary.firstRows);
}

}  // namespace

FightSummary readResultTail(ReadBuffer& in, FightResultType type, bool win, const FightInfoData& lastWave) {
    FightSummary summary;
    summary.type = type;
    summary.win = win;
    summary.firstRows = rowsOf(lastWave.first);
    summary.secondRows = rowsOf(lastWave.second);

    switch (type) {
    case FightResultType::Replay: return summary;
    case FightResultType::GuildBoss: readGuildBoss(in, summary); return summary;
    case FightResultType::Stage:
        if (win) readStageWin(in, summary);
        break;
    case FightResultType::Exploration:
        if (win) readExplorationWin(in, summary);
        break;
    case FightResultType::Ladder:
    case FightResultType::Race: readArenaPrizes(in, summary); break;
    case FightResultType::TreasureHunt:
        if (const int weaponId = in.GetInt()) summary.awards.push_back({award_type::Weapon, weaponId, 1});
        break;
    }
    if (!win) {
        readRowValues(in, summary.secondRows);
        readRowValues(in, summary.firstRows);
    }
    return summary;
}
