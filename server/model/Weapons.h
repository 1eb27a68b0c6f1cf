#pragma once

#include "server/model/Cards.h"

namespace server {

// The weapons of the bag that the next rank of a card's weapon uses up: one kind or two.
std::vector<Reward> weaponMaterials(World& world, const Card& card);
// What lights a card's own red dot.
bool weaponCanAdvance(const Role& role, const Card& card);
bool socketOpen(const Card& card, int gemType);

}  // namespace server
