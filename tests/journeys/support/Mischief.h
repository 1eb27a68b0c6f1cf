#pragma once

#include <map>
#include <optional>
#include <random>

#include "engine/scene/Scheduler.h"
#include "tools/drive/Driver.h"

class RecvPackage;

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
    std::mt19937 _random;
};

// Hands the screen that a reply or push is for, before the real one, copies of it that end early: at each of its first
// bytes, then in field-sized steps to the last byte that the screen reads. A copy that its screen finds too short must
// leave the player's state as it was; each one that does not is a test failure. With a seed, a few more copies each
// have a field set to 0, -1 or its maximum; what they do to the state is not checked, but they must not crash the
// game.
//
// It sits where the game's push handler does, so every package takes the receiving path that the real one takes.
class ReplyHeckler {
public:
    explicit ReplyHeckler(std::optional<uint32_t> seed);
    ~ReplyHeckler();
    ReplyHeckler(const ReplyHeckler&) = delete;
    ReplyHeckler& operator=(const ReplyHeckler&) = delete;

    int packagesMet() const { return _packages; }
    int copiesDelivered() const { return _copies; }

private:
    static bool receive(RecvPackage* package);
    void installOverGame();
    // To the game's push handler, and unless that takes it, to the screen whose id it carries.
    void deliver(RecvPackage& package) const;
    void heckle(RecvPackage& package);

    using PushCallback = bool (*)(RecvPackage*);
    PushCallback _gamePush = nullptr;
    std::optional<std::mt19937> _random;
    eng::Ref<eng::Scheduler::Timer> _watch;
    // By command: the most that a screen has read of a whole one. What lies beyond is not cut, as nothing would miss
    // it.
    std::map<int, size_t> _lengthsRead;
    int _packages = 0, _copies = 0, _faults = 0;
};
