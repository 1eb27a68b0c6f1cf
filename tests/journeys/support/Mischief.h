#pragma once

#include <random>

#include "tools/drive/Driver.h"

// The size or seed of a round, which scripts/stress sets for the long ones.
int numberFromEnvironment(const char* name, int fallback);

// Plays at random: mostly taps on what can be touched, and now and then a drag, a key or a lost connection.
class Monkey {
public:
    explicit Monkey(uint32_t seed) : _random(seed) {}

    // One move, and the wait for whatever it has asked of the server.
    void move(drive::Driver& driver);

private:
    int below(int limit) { return static_cast<int>(_random() % limit); }
    eng::Vec2 anyPoint();
    eng::Vec2 anyControl();

    std::mt19937 _random;
};

// For PracticeServer::tamper(): cuts some packages short, or sets a field of theirs to 0, -1 or its maximum.
class Spoiler {
public:
    explicit Spoiler(uint32_t seed) : _random(seed) {}

    void operator()(std::vector<uint8_t>& package);

private:
    size_t anyOffset(size_t size);

    std::mt19937 _random;
};
