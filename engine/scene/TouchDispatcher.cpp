/*
 * Takes one touch through its phases. begin() cancels the claims of the touch before, lists the
 * listeners of the visible nodes and offers them the new one from the last back; move() and end()
 * reach those that claimed it. Callbacks may change the scene, so receivers are held weakly and
 * looked up again before each call.
 */
#include "engine/scene/TouchDispatcher.h"

#include <ranges>

namespace eng {

void TouchDispatcher::begin(Node& scene, Vec2 location, const std::function<void(const Touch&)>& onClaim) {
    cancel();
    _touch = {location, location, location};
    std::vector<Receiver> receivers;
    scene.forEachVisible([&](Node& node) {
        for (const auto& [id, listener] : node._touchListeners) receivers.push_back({&node, listener});
    });
    for (const Receiver& receiver : receivers | std::views::reverse) {
        const Ref<Node> node = receiver.node.get();
        const auto listener = receiver.listener.lock();
        if (!node || !node->isRunning() || !listener) continue;
        // A listener without `began` claims the touch.
        if (listener->began && !listener->began(_touch)) continue;
        _claims.push_back(receiver);
        if (onClaim) onClaim(_touch);
        if (listener->swallows) break;
    }
}

void TouchDispatcher::move(Vec2 location) {
    _touch.previous = std::exchange(_touch.location, location);
    deliver(std::vector(_claims), &TouchListener::moved);
}

void TouchDispatcher::end(Vec2 location) {
    _touch.previous = std::exchange(_touch.location, location);
    // The claims are emptied first, so that a callback that begins a new touch does not find the
    // old ones.
    deliver(std::exchange(_claims, {}), &TouchListener::ended);
}

void TouchDispatcher::cancel() { deliver(std::exchange(_claims, {}), &TouchListener::cancelled); }

void TouchDispatcher::deliver(const std::vector<Receiver>& receivers, Phase phase) const {
    const Touch touch = _touch;
    for (const Receiver& receiver : receivers) {
        const Ref<Node> node = receiver.node.get();
        const auto listener = receiver.listener.lock();
        if (node && node->isRunning() && listener && *listener.*phase) (*listener.*phase)(touch);
    }
}

}  // namespace eng
