#pragma once

#include "battle/result/ResultRules.h"
#include "engine/widgets/Widget.h"

// The rows of the result screens' lists.
namespace result_rows {

eng::Ref<eng::Widget> awardLayout(const quorvel_daoju_data& award);
// A heroine of a won fight. Her card gains the experience that the row shows.
eng::Ref<eng::Widget> winLayout(const quorvel_fight_data& row);
// The damage dealt by one of the player's team, and by an enemy, against the largest of all.
eng::Ref<eng::Widget> jiLayout(const quorvel_fight_data& row, int largest);
eng::Ref<eng::Widget> diLayout(const quorvel_fight_data& row, int largest);

// Rolls a text up to each threshold in turn, from 0 again after each, and then to the rest.
eng::Ref<eng::Action> expTextActs(const ExpSteps& steps, float secondsEach);

}  // namespace result_rows
