#pragma once

#include <functional>
#include <memory>

#include "battle/record/FightEvent.h"

class Fighter;

// One step of the replay: an event in its fighter's queue.
class BaseAct {
public:
    BaseAct(const msgObject& event, Fighter& fighter) : _event(event), _fighter(&fighter) {}

    const msgObject& event() const { return _event; }
    bool over() const { return *_over; }
    void action();
    void Callback() { *_over = true; }

private:
    msgObject _event;
    Fighter* _fighter;
    // Shared with the completion, which an effect may call long after the step has gone.
    std::shared_ptr<bool> _over = std::make_shared<bool>(false);
};
