/*
 * Counts timers down by the seconds given and calls back those that are due. add() and remove()
 * both go through removeIf(), which marks a timer as it drops it. advance() walks a copy of the
 * list: its shared pointers keep a timer alive through its own callback, and the mark keeps one
 * removed meanwhile from running.
 */
#include "engine/scene/Timers.h"

#include <algorithm>
#include <utility>

namespace eng {

void Timers::add(std::string name, float firstDelay, float interval, bool repeats, Callback callback) {
    if (!name.empty()) remove(name);
    _timers.push_back(std::make_shared<Timer>(std::move(name), firstDelay, interval, repeats, std::move(callback)));
}

void Timers::remove(const std::string& name) {
    removeIf([&](const Timer& timer) { return timer.name == name; });
}

void Timers::clear() {
    removeIf([](const Timer&) { return true; });
}

bool Timers::contains(const std::string& name) const {
    return std::ranges::any_of(_timers, [&](const auto& timer) { return timer->name == name; });
}

void Timers::removeIf(const std::function<bool(const Timer&)>& matches) {
    std::erase_if(_timers, [&](const auto& timer) { return timer->removed = matches(*timer); });
}

void Timers::advance(float dt) {
    constexpr float Tolerance = 1e-4f;  // sixty sixtieths must make a second
    if (_timers.empty()) return;
    for (const auto& timer : std::vector(_timers)) {
        if (timer->removed) continue;
        timer->remaining -= dt;
        timer->sinceLast += dt;
        if (timer->remaining > Tolerance) continue;
        // Carrying the overshoot keeps a clock from drifting; a long frame is not made up for.
        timer->remaining = std::max(0.0f, timer->remaining + timer->interval);
        // Removed before the callback runs, so that the callback can add a timer of the same name
        // without losing it.
        if (!timer->repeats) removeIf([&](const Timer& other) { return &other == timer.get(); });
        timer->callback(std::exchange(timer->sinceLast, 0));
    }
}

}  // namespace eng
