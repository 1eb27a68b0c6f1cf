/*
 * Drives the wheel through idle, speeding up, cruising and braking, one frame for each call of
 * advance(). spin() starts it from rest and stopAt() names the slot; until that slot is known, the
 * wheel keeps cruising. A slot named during the speed-up waits in _resultArrived for the cruise,
 * while one named during the cruise starts the brake at once.
 */
#include "commerce/wheel/WheelMotion.h"

#include <cmath>

namespace {

constexpr float FullTurn = 360;
constexpr float BrakingTurns = 3;
constexpr float TopSpeed = 10;
constexpr float CrawlSpeed = 0.2f;
constexpr float StopTolerance = 1;
constexpr int FramesPerGear = 7;
constexpr int CruiseFrames = 61;
constexpr float passAngle = 0;

float restAngle(int slot) { return FullTurn / WheelMotion::Slots * static_cast<float>(slot); }

}  // namespace

void WheelMotion::spin() {
    if (_state == State::Idle) _state = State::SpeedingUp;
}

void WheelMotion::stopAt(int slot) {
    _targetAngle = restAngle(slot);
    if (_state == State::Cruising) beginBraking();
    _resultArrived = _state == State::SpeedingUp;
}

void WheelMotion::placeAt(int slot) {
    _targetAngle = restAngle(slot);
    rest();
}

// Uses v² / 2d, the constant braking that brings speed v to zero over distance d. At 0 degrees and
// speed 10, bound for slot 3 (90 degrees), d is 1170 and the speed falls by about 0.043 a frame.
void WheelMotion::beginBraking() {
    const float brakeDistance = BrakingTurns * FullTurn - _rotation + _targetAngle;
    _deceleration = -_speed * _speed / 2 / brakeDistance;
    _state = State::Braking;
    _resultArrived = false;
    _frameCounter = 0;
}

void WheelMotion::rest() {
    _rotation = _targetAngle;
    _state = State::Idle;
    _speed = 0;
    _frameCounter = 0;
    _resultArrived = false;
}

bool WheelMotion::advance() {
    switch (_state) {
    case State::Idle: return false;
    case State::SpeedingUp:
        if (++_frameCounter < FramesPerGear) break;
        _frameCounter = 0;
        if (++_speed >= TopSpeed) _state = State::Cruising;
        break;
    case State::Cruising:
        // The short circuit keeps the counter at 0 until the result is there, so the 61 frames
        // count only from then.
        if (!_resultArrived || _frameCounter++ < CruiseFrames) break;
        beginBraking();
        return false;
    case State::Braking:
        if (_passes == 0) {
            // The brake bites only after the first turn. Its distance counts from there, or the wheel would overshoot.
            rotate();
            beginBraking();
            return false;
        }
        _speed += _deceleration;
        // Frame-sized steps do not land exactly on the target, so the wheel creeps on until it is
        // within a degree and rest() snaps it the remainder.
        if (_speed <= 0) _speed = CrawlSpeed;
        if (_speed > CrawlSpeed || std::abs(_rotation - _targetAngle) >= StopTolerance) break;
        rest();
        return true;
    }
    rotate();
    return false;
}

void WheelMotion::rotate() {
    _rotation += _speed;
    const bool wrapped = _rotation >= FullTurn;
    if (wrapped) _rotation -= FullTurn;
    if (wrapped && _rotation >= passAngle) ++_passes;
}
