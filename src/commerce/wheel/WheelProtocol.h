#pragma once

#include <vector>

class ReadBuffer;
struct Item;

// A slot of the wheel, or a reward for its score.
struct TurnGoodData {
    enum Type { GoodsOrSoul = 1, Weapon = 2, Premium = 3, Coins = 4 };

    int goodId = 0;
    int goodType = 0;
    int itemId = 0;
    int count = 0;
    int step = 0;       // What a slot's count grows by with each spin.
    int needScore = 0;  // Of a reward.
    bool reachable = false;

    Item item() const;
};

struct WheelState {
    int freeSpins = 0;
    int score = 0;
    std::vector<TurnGoodData> slots;
    std::vector<TurnGoodData> rewards;
    int premium = 0;
};

struct SpinResult {
    int winningSlot = 0;
    int score = 0;
    int premium = 0;
    int freeSpins = 0;
};

WheelState readWheelState(ReadBuffer& body);
SpinResult readSpinResult(ReadBuffer& body);
