#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Scheduler.h"
#include "scripting/triggers/TriggerParts.h"

// The conditions of triggers. Their keys are listed in docs/assets/scenes.md.

// Holds for good once the time has passed.
class TimeElapsed : public DramaCondition {
    bool init() override;
    bool detect() override { return _holds; }
    void removeAll() override { _timer = nullptr; }
    void update(float dt);

    eng::Ref<eng::Scheduler::Timer> _timer;
    float _elapsed = 0;
    bool _holds = false;
};

// Holds for good once an armature has reported an event of a movement.
class ArmatureActionState : public DramaCondition {
    bool init() override;
    bool detect() override { return _holds; }
    void removeAll() override { _watching.reset(); }

    eng::Subscription _watching;
    bool _holds = false;
};

// The sizes are how far the node may be from the origin.
class NodeInRect : public DramaCondition {
    bool detect() override;
};

class NodeVisible : public DramaCondition {
    bool detect() override;
};

// Whether one node's render component touches that of any in a list.
class RectangleCollisionTest : public DramaCondition {
    bool detect() override;
};

// Always holds.
class NodeAlive : public DramaCondition {};
