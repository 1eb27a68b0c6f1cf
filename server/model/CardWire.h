#pragma once

#include "server/model/Cards.h"

// The pieces that several replies about cards share.
namespace server {

// Six values: the fight value second, or last.
void writeInRecordOrder(Writer& out, const Attributes& attributes);
void writeInAdvanceOrder(Writer& out, const Attributes& attributes);

// A 1-byte count, and an attribute type and a text for each line.
void writeWeaponLines(Writer& out, int level, int rank);

// From her id to her weapon's level-up cost.
void writeCard(Writer& out, Role& role, const Card& card, int exp);

}  // namespace server
