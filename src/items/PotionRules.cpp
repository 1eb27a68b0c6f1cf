/*
 * Works out how far an experience potion carries a heroine and which bar moves show it. Both
 * canDrink and drink rest on expNeeded, whose 0 for missing sheet rows makes canDrink refuse and
 * ends the level loop in drink.
 */
#include "items/PotionRules.h"

#include "base/Saturating.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"

namespace {

constexpr float SecondsPerFullBar = 0.3f;

BarMove fill(int from, int to, int needed) {
    if (needed <= 0) return {};
    return {100.0f * to / needed, SecondsPerFullBar * std::max(to - from, 0) / needed};
}

}  // namespace

int expNeeded(const game_data_quorvel& card) {
    const dic_data_soldier* heroine = ConstantsLoader::soldierConf(card.id);
    const dic_data_soldier_exp* level = ConstantsLoader::expConf(card.level);
    return heroine && level ? level->toNextLevel(heroine->quality) : 0;
}

bool canDrink(const game_data_quorvel& card, int levelCap) {
    const int needed = expNeeded(card);
    return needed > 0 && (card.level < levelCap || (card.level == levelCap && card.exp < needed - 1));
}

std::vector<BarMove> drink(game_data_quorvel& card, int experience, int levelCap) {
    std::vector<BarMove> moves;
    int total = saturatingAdd(card.exp, experience);
    int needed = expNeeded(card);
    // A total equal to the need stays as a full bar on the same level. With exp 80, a gain of 50
    // and needs of 100 then 120, the bar fills to 100% in 0.06 s, drops to 0, and the 30 left over
    // fill it to 25% in 0.075 s.
    while (needed > 0 && total > needed && card.level < levelCap) {
        moves.push_back(fill(card.exp, needed, needed));
        moves.push_back({.startsLevel = true});
        total -= needed;
        card.exp = 0;
        ++card.level;
        needed = expNeeded(card);
    }
    total = std::min(total, needed);
    moves.push_back(fill(card.exp, total, needed));
    card.exp = total;
    return moves;
}
