#pragma once

#include "engine/base/Clock.h"

// Stops the wall clock on one afternoon. Meals, stock and festivals follow the date, and a test must not.
inline void stopClockOnFixedDate() {
    using namespace std::chrono;
    constexpr auto Afternoon = sys_days(2026y / December / 26) + 13h + 30min;
    eng::clock::takeOver();
    eng::clock::advance(Afternoon.time_since_epoch() - eng::clock::now());
}
