/*
 * Turns the node's first position round the centre by a count of frames, not by progress. Both
 * outlast a restart, so repeats join without a jump.
 */
#include "ui/effects/CircleAction.h"

#include "engine/app/Director.h"

CircleAction::CircleAction(float duration, eng::Vec2 centre, float growth, float degrees)
    : TimedAction(duration),
      _centre(centre),
      _growth(growth),
      _radiansPerFrame(duration > 0 ? glm::radians(degrees) / duration * eng::Director::FrameInterval : 0) {}

void CircleAction::prepare() {
    if (!_start) _start = target().position();
}

void CircleAction::update(float) {
    const float angle = static_cast<float>(++_frame) * _radiansPerFrame;
    const eng::Vec2 arm = *_start - _centre;
    // Growth adds up and does not compound: 0.01 gives 1.1 times the radius after ten frames.
    _factor += _growth;
    target().setPosition(_centre + (arm * std::cos(angle) + eng::Vec2(-arm.y, arm.x) * std::sin(angle)) * _factor);
}
