#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Takes the one finger's touches to the listeners of a scene.
class TouchDispatcher {
public:
    // `onClaim` is called each time a listener claims the touch.
    void begin(Node& scene, Vec2 location, const std::function<void(const Touch&)>& onClaim);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

private:
    struct Receiver {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    void deliver(const std::vector<Receiver>& receivers, Phase phase) const;

    Touch _touch;
    std::vector<Receiver> _claims;
};

}  // namespace eng
