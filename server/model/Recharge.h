#pragma once

#include "server/model/Role.h"

namespace server {

// What a role has paid for: `state<Recharged>()` in all, `daily<Recharged>()` today. Both are up to date when
// Deed::Recharge is reported.
struct Recharged {
    static constexpr const char* Key = "recharged";

    int cents = 0;
    int premium = 0;  // Without bonuses.

    void fields(Archive& a) { a(cents, premium); }
};

// The month card, which pays on each of its days. Buying another adds to them.
struct MonthCard {
    static constexpr const char* Key = "month card";
    static constexpr int Days = 30;
    static constexpr int DailyPremium = 100;

    int endDay = 0;  // The first day that it does not cover.

    // Today included.
    int daysLeft() const { return std::max(0, endDay - World::today()); }
    void extend() { endDay = World::today() + daysLeft() + Days; }
    void fields(Archive& a) { a(endDay); }
};

}  // namespace server
