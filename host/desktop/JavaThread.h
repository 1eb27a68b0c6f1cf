#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Tasks.h"

// The thread from which the Java side's stand-in calls the game, one call after another.
class JavaThread {
public:
    void post(eng::Task call);
    // Returns once every call that was posted has been made.
    void waitUntilIdle();

private:
    void serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<eng::Task> _calls;  // the first stays while it is being made
    std::jthread _thread{[this](const std::stop_token& stop) { serve(stop); }};
};
