#pragma once

// A card that the player has just obtained.
struct DrawnCard {
    static constexpr int NoSouls = -1;

    int id = 0;
    int souls = NoSouls;  // what she became, if she was owned already
};
