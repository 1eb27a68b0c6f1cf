/*
 * Text ids of the reward pages, added to the shared text_id namespace.
 */
#pragma once

#include "data/Text.h"

namespace text_id {
enum { VipTooLow = 163, LevelRewardTitle = 164, GiftClaimed = 165, BoxLocked = 166, LevelRewardLocked = 167 };
}
