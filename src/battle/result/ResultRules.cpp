/*
 * Holds the arithmetic behind the result screens: splitting experience into levels, turning awards
 * into items, and totalling coins and damage. Sums go through addCapped and bar lengths through
 * percentOf, so extreme or empty input still gives a usable number. gainCardExp is the one
 * function here that changes what it is passed.
 */
#include "battle/result/ResultRules.h"

#include "base/Saturating.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"

ExpSteps splitPlayerExp(int gained, int nextLevelExp) {
    constexpr size_t MostLevels = 100;
    ExpSteps steps{{}, gained};
    // A gain of 250 at 100 a level gives two thresholds and a rest of 50. The cap bounds the list,
    // so after 100 levels the rest may still exceed a threshold.
    while (nextLevelExp > 1 && steps.rest >= nextLevelExp && steps.thresholds.size() < MostLevels) {
        steps.thresholds.push_back(nextLevelExp);
        steps.rest -= nextLevelExp;
    }
    return steps;
}

int getTotalExp(int quality, int level) {
    const dic_data_soldier_exp* row = ConstantsLoader::expConf(level);
    return row ? row->toNextLevel(quality) : 0;
}

ExpSteps gainCardExp(game_data_quorvel& card, int quality, int gained, int levelLimit) {
    // Experience the card already had counts towards the level: 80 and a gain of 50 against a
    // threshold of 100 raise her one level and leave 30.
    ExpSteps steps{{}, addCapped(card.exp, gained)};
    for (; card.level < levelLimit; ++card.level) {
        const int threshold = getTotalExp(quality, card.level);
        // A threshold of 0 means that no further level is defined; going on would raise the level
        // for nothing.
        if (threshold < 1 || steps.rest < threshold) break;
        steps.thresholds.push_back(threshold);
        steps.rest -= threshold;
    }
    // At the level limit the whole rest is kept, even above the next threshold; percentOf then
    // holds the bar at 100.
    card.exp = steps.rest;
    return steps;
}

Item awardItem(const quorvel_daoju_data& award) {
    switch (award.type) {
    case award_type::ByItemId: return award.id == 0 ? items::money(Currency::Coins) : items::byId(award.id);
    case award_type::Weapon: return items::weapon(award.id);
    case award_type::Goods: return ConstantsLoader::goodConf(award.id) ? items::goods(award.id) : items::soul(award.id);
    case award_type::Coins: return items::money(Currency::Coins);
    case award_type::Soul: return items::soul(award.id);
    case award_type::Card: return items::card(award.id);
    default: return {};
    }
}

int coinsOf(const FightSummary& summary) {
    int coins = 0;
    for (const quorvel_daoju_data& award : summary.awards) {
        if (award.type == award_type::Coins) coins = addCapped(coins, award.count);
    }
    return summary.doubled ? addCapped(coins, coins) : coins;
}

int largestValue(const FightSummary& summary) {
    // Starting from 0 makes a fight without rows yield 0, which percentOf accepts as a whole.
    int largest = 0;
    for (const auto* rows : {&summary.firstRows, &summary.secondRows}) {
        for (const quorvel_fight_data& row : *rows) largest = std::max(largest, row.value);
    }
    return largest;
}

int addCapped(int total, int64_t gain) { return std::max(saturatingAdd(total, gain), 0); }

// The float factor comes first, so nothing is lost to integer division: 30 of 120 gives 25.
float percentOf(int part, int whole) { return whole > 0 ? std::clamp(100.0f * part / whole, 0.0f, 100.0f) : 0; }
