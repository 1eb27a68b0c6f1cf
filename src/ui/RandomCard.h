#pragma once

#include <optional>

// The id of one of the player state's cards, owned or not, to decorate a screen with. Nothing when there are none.
std::optional<int> randomCardId();
