#pragma once

#include <vector>

#include "data/MajorInfo.h"
#include "data/PushStores.h"
#include "data/serviceAllMsg.h"

// The last step of the new player's tutorial; the features' own guides come after it.
inline constexpr int LastChainStep = 37;

// The first steps of the feature guides that fit the player now, most urgent first. `dots` may be null.
std::vector<int> dueFeatureGuides(const PlayerState& player, const allmsg* dots);

bool isDailyNoticeDue(const PlayerState& player);

// From a certain VIP level on, the mystery shop never closes.
bool hasLastingMysteryShop(const PlayerState& player);

// Whether each of the hub's buttons, by tag, wears a red dot.
std::vector<std::pair<int, bool>> hubBadges(const allmsg& dots, const PlayerState& player, bool signedInToday);

// The announcements as one line for the marquee.
std::string joinNotices(const std::vector<game_data_notice>& notices);
