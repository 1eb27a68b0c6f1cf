/*
 * Checks that adding to or subtracting from an int total stops at the int's limits, even for
 * changes that need 64 bits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/Saturating.h"

namespace {

constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
constexpr int64_t Huge = std::numeric_limits<int64_t>::max(), Least = std::numeric_limits<int64_t>::min();

TEST(Saturating, TotalsStopAtTheEndsOfAnInt) {
    struct Case {
        int total;
        int64_t change;
        int sum, difference;
    };
    // 2147418412 + 2006000 would be 2149424412, above Max, so the sum stops there. With Huge and
    // Least even 64-bit arithmetic can overflow, and 1 << 40 would become 0 if cut to an int
    // first.
    const Case cases[] = {
        {5, 3, 8, 2},
        {0, -7, -7, 7},
        {2147418412, 2006000, Max, 2145412412},  // a coin total and a spoilt sale
        {Max, 1, Max, Max - 1},
        {Min, -1, Min, Min + 1},
        {Min, Max, -1, Min},
        {Max, Min, -1, Max},
        {-1, Min, Min, Max},
        {1, Huge, Max, Min},
        {-1, Least, Min, Max},
        {0, int64_t{1} << 40, Max, Min},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(saturatingAdd(each.total, each.change), each.sum) << each.total << " + " << each.change;
        EXPECT_EQ(saturatingSubtract(each.total, each.change), each.difference) << each.total << " - " << each.change;
    }
}

}  // namespace
