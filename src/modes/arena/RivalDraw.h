#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

// Up to `most` different indexes below `poolSize`, in the order drawn.
inline std::vector<int> drawRivals(int poolSize, int most) {
    std::vector<int> picks;
    while (std::ssize(picks) < std::min(poolSize, most)) {
        const int pick = static_cast<int>(lrand48() % poolSize);
        if (std::ranges::count(picks, pick) == 0) picks.push_back(pick);
    }
    return picks;
}
