#pragma once

// One entry of a list of rewards.
struct quorvel_daoju_data {
    // The types of a fight's rewards. With ByItemId the id's range tells what it is.
    enum Type { ByItemId = 0, Weapon = 1, Goods = 2, Coins = 3, Soul = 4, Card = 5 };

    int type = ByItemId;
    int id = 0;
    int count = 0;

    bool operator==(const quorvel_daoju_data&) const = default;
};
