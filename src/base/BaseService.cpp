/*
 * Registers listeners and delivers events to them. A service keeps weak references to listeners'
 * channels, while the handlers sit in the channel, which all services share.
 */
#include "base/BaseService.h"

#include <utility>

std::string ServiceHelper::makeServiceName() { return _ServicePrefix + ("_" + std::to_string(++_ServiceCount)); }

void BaseService::addListener(BaseListener* listener, ServiceHandler handler) {
    // If the listener was registered here, this also drops its handlers for other services: with
    // handlers a and b from services A and B, adding b2 at B leaves b2 alone, and A's posts now
    // run it.
    removeListener(listener);
    std::erase_if(_listeners, [](const auto& event) { return event.expired(); });
    _listeners.push_back(listener->_event);
    listener->_event->handlers.push_back(std::make_shared<ServiceHandler>(std::move(handler)));
}

void BaseService::removeListener(BaseListener* listener) {
    const auto isListeners = [listener](const auto& event) { return event.lock() == listener->_event; };
    if (std::erase_if(_listeners, isListeners) > 0) listener->_event->handlers.clear();
}

void BaseService::removeAllListener() {
    // The list is emptied before handlers are destroyed, so whatever their destruction sets off
    // can't disturb the loop.
    for (const auto& listener : std::exchange(_listeners, {})) {
        if (const auto event = listener.lock()) event->handlers.clear();
    }
}

void BaseService::execute(const ActionData& action) {
    if (action.value == -1 || !action.data) return;

    // Weak references taken up front: a handler that is dropped during the delivery expires before its turn.
    std::vector<std::weak_ptr<ServiceHandler>> due;
    for (const auto& listener : _listeners) {
        if (const auto event = listener.lock()) due.insert(due.end(), event->handlers.begin(), event->handlers.end());
    }
    for (const auto& entry : due) {
        // The lock keeps a handler alive while it runs, even if it removes its own listener.
        if (const auto handler = entry.lock()) (*handler)(action);
    }
}
