#pragma once

#include "base/ReadBuffer.h"
#include "base/Routes.h"

// What the buy dialog offers, or has just bought.
struct Refill {
    BuyKind kind = BuyKind::Coins;
    int amount = 0;
    int cost = 0;  // in the premium currency
};
Refill readRefill(ReadBuffer& body);

enum class RatingPlatform : char { GooglePlay = 0, Facebook = 1 };
