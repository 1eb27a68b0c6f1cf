#pragma once

#include <string>

// As shops and prices number them; a number from a reply may be cast to it.
enum class Currency { Premium = 1, Coins = 2, Third = 3 };

// Any other number has no icon and no name, and the player has none of it.
namespace currency {

// The small icon that stands beside a price, and the one that fills a slot.
std::string icon(Currency kind);
std::string largeIcon(Currency kind);
std::string name(Currency kind);
std::string description(Currency kind);
// "50 Diamonds"
std::string text(Currency kind, int amount);
// The player's total.
int owned(Currency kind);

}  // namespace currency
