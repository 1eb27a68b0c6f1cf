#pragma once

#include "server/fight/Fight.h"

// Fight records, one writer for each mode: the fight, its outcome and what the result screen shows. A writer only
// announces a prize, and leaves it out of a lost fight unless it says otherwise; the handler grants it.
namespace server {

// The experience that a won stage or exploration fight brings.
struct ExpGain {
    int player = 0;
    int eachCard = 0;
};

// What a stage's wave leaves behind.
struct Drop {
    int carrierId = 0;  // The enemy whose soul holds it, for the player to tap; 0: a plain reward.
    Reward reward;      // An item or coins.

    void fields(Archive& a) { a(carrierId, reward); }
};

struct StagePrize {
    ExpGain exp;
    int stars = 0;
    bool coinsDoubled = false;
    std::vector<std::vector<Drop>> drops;  // By wave; written for a lost fight too.
};

struct ExplorationPrize {
    ExpGain exp;
    int coins = 0;
    std::vector<Reward> items;
    int favourId = 0;
    int petId = 0;
};

struct GuildBossPrize {
    int damage = 0;      // In large digits.
    int sideFigure = 0;  // Shown beside it.
    int coins = 0;
    int third = 0;
};

// How a reward's list names its kind: 1 weapon, 2 goods, 3 coins, 4 soul.
int awardType(const Reward& reward);

void writeStageRecord(Writer& out, const std::vector<Fight>& waves, const StagePrize& prize);
// The ladder, the race and revenge. Points and awards (items, or coins) are written for a loss too.
void writeArenaRecord(Writer& out, const Fight& fight, int points, const std::vector<Reward>& awards);
// A stored replay or a guild war's fight: no result screen reads either.
void writeBareRecord(Writer& out, const Fight& fight);
void writeStoryRecord(Writer& out, const Fight& fight);
void writeExplorationRecord(Writer& out, const Fight& fight, const ExplorationPrize& prize);
// The same whether won or lost.
void writeGuildBossRecord(Writer& out, const Fight& fight, const GuildBossPrize& prize);
// 0: no weapon. It is written for a loss too.
void writeTreasureRecord(Writer& out, const Fight& fight, int weaponId);
void writeTowerRecord(Writer& out, const Fight& fight);

}  // namespace server
