#pragma once

#include "engine/widgets/Text.h"

// How 125 seconds read: 125, 2:05, 0:02:05, (the time of day, 14:05), 0:00:02:05.
enum class TimerType { Seconds = 0, Minutes = 1, Hours = 2, TimeOfDay = 3, Days = 4 };
enum class TimerCount { Down = 0, Up = 1 };

// A label that counts once a second, and calls back one second after it has shown its last value.
class MyTimer : public eng::Node {
public:
    using Callback = std::function<void(eng::Text& label)>;
    // As the seconds of a count-down: show the local time, for ever.
    static constexpr int WallClock = -1;

    // Takes its first step at once. Without a label it makes its own.
    static eng::Ref<MyTimer> create(int seconds, eng::Node* parent, Callback onEnd, eng::Text* label = nullptr,
                                    TimerType format = TimerType::Hours, TimerCount direction = TimerCount::Down);
    static std::string format(int seconds, TimerType format = TimerType::Hours);
    ~MyTimer() override;

    // Shows the value, and counts on from it if it is above 0.
    void setCountDown(int seconds);
    int getSecondTime() const { return _value; }
    void pause();
    void resume();

    // These go to the label.
    void setFontColor(eng::Color color) { _label->setColor(color); }
    void setFontName(std::string name) { _label->setFontName(std::move(name)); }
    void setFontSize(float size) { _label->setFontSize(size); }
    void setPosition(eng::Vec2 position) { _label->setPosition(position); }

private:
    bool showsWallClock() const { return _direction == TimerCount::Down && _value == WallClock; }
    void countOne();
    void showValue();

    eng::Ref<eng::Text> _label;
    int _value = 0;
    int _end = 0;
    TimerCount _direction = TimerCount::Down;
    TimerType _format = TimerType::Hours;
    Callback _onEnd;
};
