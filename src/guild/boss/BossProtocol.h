#pragma once

#include <optional>

#include "heroines/formation/Lineup.h"

// What one player has done to a boss, and the item that her place earns.
struct BossHurtData {
    std::string name;
    int damage = 0;
    int rewardId = 0;
};

// One boss of the guild's chain.
struct GangBossData {
    enum State { Fightable = 0, NotAppeared = 2 };

    int id = 0;
    int state = NotAppeared;
    int maxHp = 0;
    int hp = 0;
    std::vector<BossHurtData> hurts;  // The highest damage first.
};

constexpr int MostBosses = 7;

// A card of the boss formation, which may be spent, and one of its positions.
using GangCardData = BoardCard;
using GangZhenData = ZhenData;

// At most MostBosses.
std::vector<GangBossData> readBossChain(ReadBuffer& body);
// The last one that can be fought.
std::optional<int> currentBossOf(const std::vector<GangBossData>& chain);

// Nobody stands in it yet.
Lineup readBossFormation(ReadBuffer& body);
Lineup readAutomaticBossFormation(ReadBuffer& body);
