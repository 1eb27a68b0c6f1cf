#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The finger, in the scene's coordinates.
struct Touch {
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};

    Vec2 delta() const { return location - previous; }
};

// A touch is offered to the listeners of visible nodes in reverse drawing order. One that claims it, by returning
// true from `began`, gets its later phases; if it also swallows, the nodes below never hear of the touch.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;
};

}  // namespace eng
