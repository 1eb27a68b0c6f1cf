#pragma once

// How the lucky wheel turns, frame by frame: it speeds up, cruises until its slot is known, and brakes onto it.
// Angles are degrees clockwise, speeds degrees a frame.
class WheelMotion {
public:
    enum class State { SpeedingUp, Cruising, Braking, Idle };
    static constexpr int Slots = 12;

    void spin();
    void stopAt(int slot);
    // At rest on the slot at once, with nothing left over for the next spin.
    void placeAt(int slot);
    // One frame. True when the wheel has stopped in it.
    bool advance();

    State state() const { return _state; }
    float speed() const { return _speed; }
    float rotation() const { return _rotation; }

private:
    void beginBraking();
    void rest();
    void rotate();

    State _state = State::Idle;
    float _rotation = 0;
    float _speed = 0;
    int _frameCounter = 0;
    bool _resultArrived = false;
    float _targetAngle = 0;
    float _deceleration = 0;
    int _passes = 0;  // Of 0 degrees, since the wheel was made.
};
