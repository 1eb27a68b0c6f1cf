/*
 * Animates a number in a text widget by reading its start from the text when the action begins, so
 * actions in a sequence carry on from one another.
 */
#pragma once

#include "base/StrUtils.h"
#include "engine/widgets/Text.h"

// Rolls a text from the number that it shows to another.
class myTextAction : public eng::TimedAction {
public:
    myTextAction(float duration, int end) : TimedAction(duration), _end(end) {}
    static eng::Ref<myTextAction> create(float duration, int end) { return eng::make<myTextAction>(duration, end); }

protected:
    void prepare() override {
        // On a target that is not a text, the pointer stays null and updates do nothing.
        _text = dynamic_cast<eng::Text*>(&target());
        if (_text) _start = StrUtils::toInt(_text->text());
    }
    void update(float progress) override {
        if (_text) _text->setNumber(static_cast<long long>(_start + (_end - _start) * progress));
    }

private:
    eng::Text* _text = nullptr;
    double _start = 0;
    double _end;
};
