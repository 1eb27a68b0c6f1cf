/*
 * Holds the rules of stages apart from their screens: what a stage offers, which page opens first,
 * how many sweeps cost something, and what a sweep or a reward list amounts to. Most results
 * depend on the arguments alone; applySweeps changes the player and also consults UpGradeMgr.
 */
#include "modes/stages/StageRules.h"

#include <algorithm>

#include "base/Saturating.h"
#include "base/StrUtils.h"
#include "data/PushStores.h"

namespace stages {

Offers offersOf(int mode, int stars) {
    const bool perfect = stars >= MostStars;
    switch (mode) {
    case dic_data_pass::Boss: return {.stars = true, .freeSweeps = perfect, .oneSweep = perfect, .manySweeps = perfect};
    case dic_data_pass::LimitedBoss: return {.stars = true, .freeSweeps = true, .oneSweep = perfect, .attempts = true};
    default: return {};
    }
}

int openingPage(const PlayerState& player, const dic_data_pass* wanted) {
    constexpr int ChaptersPerKind = 100;
    // The last two digits number the chapter within its kind, from 1, while pages count from 0:
    // chapter 203 opens page 2.
    if (wanted) return wanted->chapterId % ChaptersPerKind - 1;
    const auto current = player.stages.find(player.currentStage);
    if (current == player.stages.end()) return 0;
    return static_cast<int>(std::distance(player.chapters.begin(), player.chapters.find(current->second.chapterId)));
}

// A single sweep counts as paid whatever is left. For several, the free ones have to be fewer than
// the count.
int paidSweeps(int count, int freeSweepsLeft) { return count == 1 ? 1 : count - freeSweepsLeft; }

void applySweeps(PlayerState& player, const SweepReply& reply, int staminaCost) {
    // Stops at zero: 5 stamina less 60 leaves 0.
    player.stamina = std::max(0, saturatingSubtract(player.stamina, staminaCost));
    player.premium = reply.premium;
    for (const data_rewards::Sweep& sweep : reply.rewards.sweeps)
        player.coins = saturatingAdd(player.coins, sweep.coins);
    // A level-up's push has brought the new experience already.
    if (UpGradeMgr::getInstance()->getUpdate())
        UpGradeMgr::getInstance()->setAlReadyUpdate();
    else
        player.exp = saturatingAdd(player.exp, reply.rewards.exp);
}

std::vector<data_items> possibleRewards(const dic_data_pass& row) {
    std::vector<data_items> rewards;
    for (const std::string& entry : StrUtils::split(row.rewards, ',')) {
        // An entry is type, then id: "1_205,2_31" gives weapon 205 and goods 31, with a count of
        // 0. Entries with fewer than two fields are dropped.
        if (const std::vector<int> fields = sheet::numbers(entry, '_'); fields.size() >= 2)
            rewards.push_back({fields[1], fields[0]});
    }
    return rewards;
}

}  // namespace stages
