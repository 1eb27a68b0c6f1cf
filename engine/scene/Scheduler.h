#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Hands each frame's time to the nodes that have actions or timers, and to the timers that belong to no node.
class Scheduler {
public:
    // A timer that runs for as long as somebody holds it.
    class Timer : public Object {
    public:
        void setPaused(bool paused) { _paused = paused; }

    private:
        friend class Scheduler;
        Timers _timers;
        bool _paused = false;
    };

    // Runs the callback every `interval` seconds (0: every frame), the first time `delay` seconds later than that.
    [[nodiscard]] Ref<Timer> every(float interval, Timers::Callback callback, float delay = 0);

    void advance(float dt);
    // Stops the actions of every node in the scene.
    void stopAllActions();

private:
    friend class Node;

    std::vector<Weak<Timer>> _timers;
    std::vector<Weak<Node>> _nodes;
};

}  // namespace eng
