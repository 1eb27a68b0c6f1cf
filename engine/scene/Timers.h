#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A set of timers by name. A callback may add and remove any of them.
class Timers {
public:
    // Given the seconds since it last ran.
    using Callback = std::function<void(float)>;

    // Replaces the timer of that name; an empty name replaces none. An interval of 0 means every frame.
    void add(std::string name, float firstDelay, float interval, bool repeats, Callback callback);
    void remove(const std::string& name);
    void clear();
    bool contains(const std::string& name) const;
    bool empty() const { return _timers.empty(); }

    // Each timer runs at most once in a call.
    void advance(float dt);

private:
    struct Timer {
        std::string name;
        float remaining;
        float interval;
        bool repeats;
        Callback callback;
        float sinceLast = 0;
        bool removed = false;
    };

    void removeIf(const std::function<bool(const Timer&)>& matches);

    std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace eng
