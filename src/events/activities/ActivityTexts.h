/*
 * Names the numbers of the texts that the activity screens show.
 */
#pragma once

#include "data/Text.h"

namespace text_id {
enum { ActivityNotOpen = 132, StaminaRestored = 133, LoginGoal = 218, LevelGoal = 219, ActivityNotRunning = 222 };
}
