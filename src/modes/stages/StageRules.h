#pragma once

#include "data/MajorInfo.h"
#include "data/sheets/StageRows.h"
#include "modes/stages/StageProtocol.h"

namespace stages {

constexpr int MostStars = 3;
constexpr int ManySweeps = 10;

// What a stage's popup offers beside the fight.
struct Offers {
    bool stars = false;
    bool freeSweeps = false;  // Their count.
    bool oneSweep = false;
    bool manySweeps = false;
    bool attempts = false;  // Their count, and the reset.
};

Offers offersOf(int mode, int stars);

// The page that holds the wanted stage or, without one, the player's current stage.
int openingPage(const PlayerState& player, const dic_data_pass* wanted);

// How many of the sweeps of a request cost something, once the server has said that some do.
int paidSweeps(int count, int freeSweepsLeft);

// Takes the stamina and adds the coins and experience.
void applySweeps(PlayerState& player, const SweepReply& reply, int staminaCost);

// A row's "kind_id" entries; a kind that is neither weapon nor goods is a soul.
std::vector<data_items> possibleRewards(const dic_data_pass& row);

}  // namespace stages
