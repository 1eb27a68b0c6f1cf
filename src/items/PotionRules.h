#pragma once

#include <vector>

#include "data/CardRecord.h"

// One move of a heroine's experience bar.
struct BarMove {
    float percent = 0;
    float seconds = 0;
    bool startsLevel = false;  // the drop to 0 after a full bar

    bool operator==(const BarMove&) const = default;
};

// To leave her level; 0 when the sheets do not say.
int expNeeded(const game_data_quorvel& card);
bool canDrink(const game_data_quorvel& card, int levelCap);
// Gives her the experience, as far as the cap allows, and tells how her bar shows it.
std::vector<BarMove> drink(game_data_quorvel& card, int experience, int levelCap);
