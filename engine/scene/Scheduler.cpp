/*
 * Advances listed nodes first, then free timers, and drops dead or idle entries only after both
 * walks. The lists hold weak references, so being scheduled keeps nothing alive.
 */
#include "engine/scene/Scheduler.h"

namespace eng {

Ref<Scheduler::Timer> Scheduler::every(float interval, Timers::Callback callback, float delay) {
    const Ref<Timer> timer = make<Timer>();
    // With interval 2 and delay 1 the first call comes after 3 seconds, then every 2.
    timer->_timers.add({}, delay + interval, interval, true, std::move(callback));
    _timers.emplace_back(timer);
    return timer;
}

// What is added during the walk waits for the next frame, so both loops keep their first count.
void Scheduler::advance(float dt) {
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        // The local Ref keeps the node alive through its own callbacks.
        if (const Ref<Node> node = _nodes[i].get()) node->tick(dt);
    }
    for (size_t i = 0, count = _timers.size(); i < count; ++i) {
        const Ref<Timer> timer = _timers[i].get();
        if (timer && !timer->_paused) timer->_timers.advance(dt);
    }
    // The assignment clears _ticking on nodes that leave, so requestTicks() can list them again.
    std::erase_if(_nodes, [](const Weak<Node>& node) { return !node || !(node->_ticking = node->needsTicks()); });
    std::erase_if(_timers, [](const Weak<Timer>& timer) { return !timer; });
}

void Scheduler::stopAllActions() {
    for (const Weak<Node>& node : std::vector(_nodes)) {
        if (node) node->stopAllActions();
    }
}

}  // namespace eng
