#pragma once

#include "commerce/wheel/WheelMotion.h"
#include "engine/scene/Node.h"

// Turns a wheel while its children, the prizes, stay upright.
class TurnVessel {
public:
    explicit TurnVessel(eng::Node& wheel) : _wheel(&wheel) {}

    float rotation() const { return _wheel->rotation(); }
    void setRotation(float degrees);

private:
    eng::Ref<eng::Node> _wheel;
};

// Drives a wheel node with a WheelMotion, one step each frame.
class Turntable : public eng::Node {
public:
    Turntable(eng::Node& wheel, std::function<void()> onStop);

    bool isIdle() const { return _motion.state() == WheelMotion::State::Idle; }
    void spin() { _motion.spin(); }
    // With `notifyOnStop` the wheel comes to rest on the slot and calls back; without, it is put there at once.
    void setGoodsNum(int slot, bool notifyOnStop);

    bool getMiddle() const { return _middle; }
    void setMiddle(bool middle) { _middle = middle; }
    int getSplitNum() const { return _splitNum; }
    void setSplitNum(int count) { _splitNum = count; }

private:
    void update(float dt) override;

    WheelMotion _motion;
    TurnVessel _vessel;
    std::function<void()> _onStop;
    bool _middle = true;
    int _splitNum = WheelMotion::Slots;
};

// Reports a fast swipe that begins over the top of the wheel.
class TurnControl : public eng::Node {
public:
    explicit TurnControl(std::function<void()> onSwipe);
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled = true;
    int64_t _beganAt = 0;  // In milliseconds.
};
