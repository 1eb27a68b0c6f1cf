#pragma once

#include <memory>

#include "engine/scene/Scheduler.h"

// The one timer that gives the socket manager its tick.
class GlobalSchedule {
public:
    GlobalSchedule(float interval, float delay);

    // Starts a running schedule in place of any other, paused or not. An interval of 0 means every frame.
    static void start(float interval, float delay);
    static void stop();
    static void pause();
    static void resume();

private:
    static void globalUpdate(float dt);

    static std::unique_ptr<GlobalSchedule> m_pSchedule;

    eng::Ref<eng::Scheduler::Timer> _timer;
};
