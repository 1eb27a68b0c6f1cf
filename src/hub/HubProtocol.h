#pragma once

#include <map>

#include "base/ReadBuffer.h"
#include "base/Routes.h"

// What the buy dialog offers, or has just bought.
struct Refill {
    BuyKind kind = BuyKind::Coins;
    int amount = 0;
    int cost = 0;  // in the premium currency
};
Refill readRefill(ReadBuffer& body);

// Whether each type of role activity is open. A type that is repeated keeps its first entry.
std::map<int, bool> readActivityStates(ReadBuffer& body);

enum class RatingPlatform : char { GooglePlay = 0, Facebook = 1 };
