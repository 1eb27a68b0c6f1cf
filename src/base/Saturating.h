#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The player's totals move by numbers from the server, which may be absurd. A total that such a change would carry
// past the ends of an int stops there instead of wrapping: a spoilt reply may give a silly total, never a negative
// fortune or undefined behaviour.
constexpr int saturatingAdd(int total, int64_t change) {
    // Any change this large already reaches either end; bounding it first keeps the sum itself in range.
    constexpr int64_t Reach = int64_t{1} << 33;
    const int64_t sum = total + std::clamp(change, -Reach, Reach);
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatingSubtract(int total, int64_t change) {
    return saturatingAdd(total,
                         change == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -change);
}
