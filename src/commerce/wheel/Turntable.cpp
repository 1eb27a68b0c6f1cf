/*
 * Moves a wheel node by the steps of a WheelMotion and recognises the swipe that may start it. A
 * spin runs until setGoodsNum names a slot; update then follows the motion to its end and calls
 * back.
 */
#include "commerce/wheel/Turntable.h"

#include "engine/base/Clock.h"

namespace {

const eng::Rect SwipeArea = eng::Rect::at({400, 360}, {500, 210});
constexpr float LongestSwipe = 2;    // seconds
constexpr float SlowestSwipe = 800;  // points a second

}  // namespace

void TurnVessel::setRotation(float degrees) {
    _wheel->setRotation(degrees);
    // Each prize is turned back by the wheel's own angle: at 30 degrees it gets -30 and stays
    // upright.
    for (const auto& prize : _wheel->children()) prize->setRotation(-degrees);
}

Turntable::Turntable(eng::Node& wheel, std::function<void()> onStop) : _vessel(wheel), _onStop(std::move(onStop)) {
    scheduleUpdate();
}

void Turntable::setGoodsNum(int slot, bool notifyOnStop) {
    if (notifyOnStop && !isIdle()) return _motion.stopAt(slot);
    _motion.placeAt(slot);
    _vessel.setRotation(_motion.rotation());
    // A result that comes after the spin was given up has still been won.
    if (notifyOnStop) _onStop();
}

void Turntable::update(float) {
    if (isIdle()) return;
    const bool stopped = _motion.advance();
    _vessel.setRotation(_motion.rotation());
    // The callback comes after the last rotation is applied, so it finds the wheel at rest on its
    // slot.
    if (stopped) _onStop();
}

TurnControl::TurnControl(std::function<void()> onSwipe) {
    addTouchListener({
        .began =
            [this](const eng::Touch& touch) {
                _beganAt = eng::clock::milliseconds();
                return _enabled && SwipeArea.contains(toLocal(touch.location));
            },
        .ended =
            [this, onSwipe = std::move(onSwipe)](const eng::Touch& touch) {
                const float seconds = static_cast<float>(eng::clock::milliseconds() - _beganAt) / 1000;
                const eng::Vec2 travel = touch.location - touch.start;
                // Multiplying by the time avoids dividing by zero for an instant touch. In 0.25
                // seconds a swipe must cover more than 200 points, in 0.5 seconds more than 400.
                if (seconds < LongestSwipe && std::hypot(travel.x, travel.y) > SlowestSwipe * seconds) onSwipe();
            },
    });
}
