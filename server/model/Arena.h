#pragma once

#include "server/core/Feature.h"

// What the ladder, the race and the treasure hunt share.
namespace server {

// The `count` other roles who are nearest to her in strength.
std::vector<Role> peersOf(Role& role, size_t count);

// The three cards of a won fight, each with `count` of its item. The first is the one that she picks, and is granted.
std::vector<Reward> grantPrizeCard(Role& role, int count);

// A row of the ladder's list or of a ranking.
void writeFighter(Writer& out, Role role, int rank);

}  // namespace server
