#pragma once

#include <chrono>
#include <cstdint>

// The wall clock. A driver can take it over, so that it follows the frames. Safe from any thread.
namespace eng::clock {

// Since 1970.
std::chrono::microseconds now();
inline int64_t milliseconds() { return now().count() / 1000; }
inline int64_t seconds() { return now().count() / 1'000'000; }

// Stops the clock where it is; from then on only advance() moves it.
void takeOver();
// Moves the clock forward, taken over or not.
void advance(std::chrono::duration<double> time);

}  // namespace eng::clock
