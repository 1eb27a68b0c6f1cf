#pragma once

#include <string>
#include <vector>

#include "heroines/formation/Lineup.h"

struct data_tower_reward {
    enum Kind { Goods, Soul, Weapon, Premium, Coins };

    int id = 0;
    Kind kind = Goods;
    int count = 0;
};

struct data_tower_rank {
    int rank = 0;
    int soldierId = 0;
    std::string name;
    int floor = 0;  // counted from 1
};

struct TowerInfo {
    std::vector<int> guardians;  // one for each floor
    int guardianPower = 0;
    int floor = 0;  // counted from 0
    int bestFloor = 0;
    int fightsLeft = 0;
    std::vector<int> cardIds;
    std::vector<data_tower_reward> rewards;
    int price = 0;
};

struct TowerPurchase {
    int fightsLeft = 0;
    int nextPrice = 0;
};

struct TowerRanking {
    std::vector<data_tower_rank> rows;
    int ownRank = 0;
};

// A reward whose id is no item's is left out.
TowerInfo readTowerInfo(ReadBuffer& in);
TowerPurchase readTowerPurchase(ReadBuffer& in);
TowerRanking readTowerRanking(ReadBuffer& in);
// The player's cards and pets, none of them placed.
Lineup readTowerCards(ReadBuffer& in);
Lineup readTowerFormation(ReadBuffer& in);
