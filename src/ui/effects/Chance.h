#pragma once

#include <random>

// For looks only: nothing that the game decides may depend on it.
inline float randomBetween(float low, float high) {
    static std::minstd_rand generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(low, high)(generator);
}
