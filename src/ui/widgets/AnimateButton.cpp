#include "ui/widgets/AnimateButton.h"

eng::Ref<AnimateButton> AnimateButton::create(eng::Node* parent, const std::string& file, const std::string& name,
                                              int frame, eng::Vec2 position, Callback onTap) {
    const auto button = eng::make<AnimateButton>();
    button->_armature = button->addChild(eng::Armature::create(file, name));
    button->_armature->play(0);
    button->_armature->holdAt(frame);
    button->_onTap = std::move(onTap);
    button->setPosition(position);
    button->listen();
    if (parent) parent->addChild(button);
    return button;
}

void AnimateButton::listen() {
    constexpr float PressedScale = 0.95f;
    const auto press = [this](const eng::Touch& touch) {
        const bool hit = _armature->hitTest(touch.location);
        if (hit) _armature->setScale(PressedScale);
        return hit;
    };
    const auto release = [this](const eng::Touch&) { _armature->setScale(1); };
    const auto lift = [this, release](const eng::Touch& touch) {
        release(touch);
        if (_onTap && _armature->hitTest(touch.location)) _onTap(*this);
    };
    addTouchListener({.began = press, .ended = lift, .cancelled = release});
}
