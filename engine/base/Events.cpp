#include "engine/base/Events.h"

namespace eng {

Subscription EventBus::listen(const std::string& name, std::function<void(const Event&)> listener) {
    auto& signal = _signals[name];
    if (!signal) signal = std::make_shared<Signal<const Event&>>();
    return signal->connect(std::move(listener));
}

void EventBus::post(const std::string& name, std::any userData) {
    const auto found = _signals.find(name);
    if (found == _signals.end()) return;
    const auto signal = found->second;  // a listener may remove the name
    signal->emit({name, std::move(userData)});
}

void EventBus::removeListeners(const std::string& name) { _signals.erase(name); }

// Never destroyed: singletons of the program still use them while the process exits.
EventBus& events() {
    static auto* bus = new EventBus;
    return *bus;
}

EventBus& notifications() {
    static auto* bus = new EventBus;
    return *bus;
}

}  // namespace eng
