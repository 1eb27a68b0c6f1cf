#pragma once

#include <chrono>
#include <thread>

// Waits for something that another thread brings about. The limit is only there to end a failing test.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
