#pragma once

#include "battle/record/FightRecord.h"
#include "data/CardRecord.h"
#include "ui/items/Items.h"

// Experience on its way through the levels.
struct ExpSteps {
    std::vector<int> thresholds;  // one for each level gained
    int rest = 0;
};

// The player's gain, in whole levels of the present size and a rest.
ExpSteps splitPlayerExp(int gained, int nextLevelExp);

// What a card needs for her next level; 0 when there is none.
int getTotalExp(int quality, int level);
// Raises the card's level, at most to the limit, and leaves her the rest.
ExpSteps gainCardExp(game_data_quorvel& card, int quality, int gained, int levelLimit);

// What an award stands for. Goods without a row are taken to be a soul.
Item awardItem(const quorvel_daoju_data& award);
int coinsOf(const FightSummary& summary);
// Over both teams' rows.
int largestValue(const FightSummary& summary);

// A total of the player's after a gain; it neither wraps nor goes below 0.
int addCapped(int total, int64_t gain);
// 0 when the whole is.
float percentOf(int part, int whole);
