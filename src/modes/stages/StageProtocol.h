#pragma once

#include <vector>

#include "data/GameRecords.h"

// The status of a sweep that goes beyond the free ones and was not sent as paid.
constexpr int SweepMustBePaid = 206;

// An item of a sweep, or of a stage's list of possible rewards.
struct data_items {
    enum Type { Weapon = 1, Goods = 2 };

    int id = 0;
    int type = 0;
    int count = 0;
};

// What one request's sweeps brought.
struct data_rewards {
    struct Sweep {
        std::vector<data_items> items;
        int coins = 0;
    };

    int exp = 0;
    std::vector<Sweep> sweeps;
};

// The reply to a sweep.
struct SweepReply {
    data_rewards rewards;
    int freeSweepsLeft = 0;
    int attemptsLeft = 0;
    int premium = 0;  // The player's new total.
};

// The first two give the stage with what the reply says of it.
game_data_pass readStageInfo(ReadBuffer& body, game_data_pass stage);
game_data_pass readStageReset(ReadBuffer& body, game_data_pass stage);
SweepReply readSweep(ReadBuffer& body);
