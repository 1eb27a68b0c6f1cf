/*
 * Counts a number up or down on a label with a one-second ticker, or shows the local time on it.
 * Each tick goes through countOne(), which either steps the value and redraws it or, once the end
 * is reached, stops the ticker and calls back.
 */
#include "ui/widgets/MyTimer.h"

#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr const char* Ticker = "count";

int secondOfLocalDay() {
    const std::time_t now = eng::clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * Hour + local.tm_min * Minute + local.tm_sec;
}

}  // namespace

eng::Ref<MyTimer> MyTimer::create(int seconds, eng::Node* parent, Callback onEnd, eng::Text* label, TimerType format,
                                  TimerCount direction) {
    eng::log("begin timer...");
    const auto timer = eng::make<MyTimer>();
    timer->_label = label ? label : timer->addChild(eng::Text::create(""));
    timer->_onEnd = std::move(onEnd);
    timer->_format = format;
    // Down runs from `seconds` to 0, up from 0 to `seconds`; the field not set here stays 0.
    timer->_direction = direction;
    (direction == TimerCount::Up ? timer->_end : timer->_value) = seconds;
    if (parent) parent->addChild(timer);
    timer->showValue();
    // With 3 seconds counting down, 2 shows at once, 0 after two seconds, and the callback comes
    // after three. With 0 nothing starts, so no callback comes.
    if (seconds > 0 || timer->showsWallClock()) {
        timer->resume();
        timer->countOne();
    }
    return timer;
}

MyTimer::~MyTimer() { eng::log("end timer..."); }

// Negative input reads as 0. The leading unit does not wrap: 90061 is 25:01:01 in Hours and
// 1:01:01:01 in Days.
std::string MyTimer::format(int seconds, TimerType format) {
    const int s = std::max(seconds, 0);
    switch (format) {
    case TimerType::Minutes: return fmt::format("{}:{:02}", s / Minute, s % Minute);
    case TimerType::Hours: return fmt::format("{}:{:02}:{:02}", s / Hour, s % Hour / Minute, s % Minute);
    case TimerType::TimeOfDay: return fmt::format("{}:{:02}", s / Hour, s % Hour / Minute);
    case TimerType::Days:
        return fmt::format("{}:{:02}:{:02}:{:02}", s / Day, s % Day / Hour, s % Hour / Minute, s % Minute);
    default: return std::to_string(s);
    }
}

void MyTimer::setCountDown(int seconds) {
    pause();
    _value = std::max(seconds, 0);
    showValue();
    if (seconds > 0) resume();
}

void MyTimer::pause() { unschedule(Ticker); }

void MyTimer::resume() {
    schedule(Ticker, 1, [this](float) { countOne(); });
}

void MyTimer::countOne() {
    if (_value == _end) {
        // Stopping comes first, so that a callback which starts the count again is not undone.
        pause();
        if (_onEnd) _onEnd(*_label);
        return;
    }
    // The wall clock's value stays at -1 and so never meets the end, 0.
    if (!showsWallClock()) _value += _direction == TimerCount::Up ? 1 : -1;
    showValue();
}

void MyTimer::showValue() { _label->setText(format(showsWallClock() ? secondOfLocalDay() : _value, _format)); }
