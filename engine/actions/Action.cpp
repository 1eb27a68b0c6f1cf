/*
 * Resets an action on a node, then feeds it seconds. Once it is done it hands unused seconds back,
 * so that a sequence can give them to its next step.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::start(Node& target) {
    _target = &target;
    _done = false;
    begin();
}

float Action::advance(float dt) { return _done ? dt : run(dt); }

float applyEase(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::BackOut: return 1 + (t - 1) * (t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot);
    }
    return t;
}

void TimedAction::begin() {
    _elapsed = 0;
    prepare();
}

float TimedAction::run(float dt) {
    constexpr float Tolerance = 1e-4f;  // thirty sixtieths must make half a second
    _elapsed += dt;
    const bool atEnd = _elapsed + Tolerance >= _duration;
    if (atEnd) finish();
    update(atEnd ? 1 : applyEase(_ease, _elapsed / _duration));
    // The tolerance may end the action a hair early, where the difference is negative. At 0.48 s
    // of 0.5, a step of 0.05 gives back 0.03.
    return std::max(0.0f, _elapsed - _duration);
}

}  // namespace eng
