#pragma once

#include "server/model/Cards.h"

// The pieces that several replies about cards share.
namespace server {

// Six values: the fight value second, or last.
void writeInRecordOrder(Writer& out, const Attributes& attributes);
void writeInAdvanceOrder(Writer& out, const Attributes& attributes);

// An attribute type and a text.
void writeBonus(Writer& out, const Bonus& bonus);
// A 1-byte count and that many bonuses.
void writeWeaponLines(Writer& out, int level, int rank);
// The same for what a level adds. The client keeps these across level-ups, so totals would go stale.
void writeWeaponGrowth(Writer& out, int level, int rank);

// From her id to her weapon's level-up cost.
void writeCard(Writer& out, Role& role, const Card& card, int exp);

}  // namespace server
