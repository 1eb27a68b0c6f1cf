/*
 * Gives the time as a base, either the system's or a fixed one, plus the sum of what advance() has
 * added. Both parts are atomics, so no lock is needed.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace eng::clock {
using std::chrono::microseconds;
namespace {

std::atomic<int64_t> g_stoppedAt;  // 0 while the clock runs by itself
std::atomic<int64_t> g_advanced;

int64_t systemTime() {
    return std::chrono::duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

microseconds now() {
    const int64_t stoppedAt = g_stoppedAt;
    return microseconds((stoppedAt != 0 ? stoppedAt : systemTime()) + g_advanced);
}

void takeOver() {
    int64_t running = 0;
    // Succeeds only while the value is 0, so a second call leaves the clock where it stopped.
    g_stoppedAt.compare_exchange_strong(running, systemTime());
}

void advance(std::chrono::duration<double> time) { g_advanced += std::chrono::round<microseconds>(time).count(); }

}  // namespace eng::clock
