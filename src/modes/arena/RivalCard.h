#pragma once

#include <array>
#include <string>

#include "engine/widgets/Widget.h"

// The name plates that the ladder and the treasure hunt line up along an arc.
namespace rival_card {

constexpr int HolderTag = 6666;
// Of each card's right edge, from the top down. The first and the last lie off the screen.
constexpr std::array<eng::Vec2, 7> Places{
    {{1264, 498}, {806, 498}, {722, 394}, {690, 285}, {686, 170}, {736, 60}, {830, -40}}};

eng::Ref<eng::Widget> loadTemplate();
// A copy of the template at one of the places, not selected. Rank 0 shows none.
eng::Ref<eng::Widget> create(eng::Widget& cardTemplate, size_t place, const std::string& name, int level, int rank = 0);
// Lights the holder's card with that tag, and no other.
void select(eng::Node& holder, int cardTag);

}  // namespace rival_card
