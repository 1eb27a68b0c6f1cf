#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/base/Signal.h"

namespace eng {

// A named event with whatever its poster attached.
struct Event {
    std::string name;
    std::any userData;

    // The attached value, or null when there is none of that type.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&userData);
    }
};

// Delivers events by name, during the call that posts them. Main thread only.
class EventBus {
public:
    Subscription listen(const std::string& name, std::function<void(const Event&)> listener);
    void post(const std::string& name, std::any userData = {});
    // Ends every subscription to the name, whoever holds it.
    void removeListeners(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<Signal<const Event&>>> _signals;
};

// Custom events, for the engine and for services.
EventBus& events();
// Named notifications between screens.
EventBus& notifications();

// Posted on events() when the application returns from the background.
inline constexpr const char* ForegroundEvent = "event_come_to_foreground";
// Posted on events() while the director shuts down, for caches that hold textures.
inline constexpr const char* ShutDownEvent = "event_shut_down";

}  // namespace eng
