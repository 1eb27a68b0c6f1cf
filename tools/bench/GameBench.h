#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tools/drive/Driver.h"

namespace bench {

// The game in the veteran's hands, on the hub. A wait that never ends throws std::runtime_error.
class Session {
public:
    explicit Session(drive::Driver& driver) : _driver(driver) {}

    drive::Driver& driver() { return _driver; }
    server::PracticeServer& server() { return *_driver.host().server(); }

    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    eng::Node& waitFor(const std::string& className);
    // Until no request or load is outstanding.
    void settle();
    // Waits for the widget first.
    void tap(int tag);
    // Whatever opens the screen otherwise, a call of a route, say.
    void open(const std::function<void()>& action);

    // The slowest frame since the last tap or opening, that one included: what building a screen costs. Frames that
    // the window would not show, while the pictures that they need decode, count as one with the frame that shows.
    double slowestMs() const { return _slowestMs; }
    // Runs before each measured frame, to scroll a list, say.
    std::function<void(int frame)> everyFrame;

private:
    using Clock = std::chrono::steady_clock;

    void frame();
    void noteFrame(Clock::time_point start);

    drive::Driver& _driver;
    double _slowestMs = 0;
    std::optional<Clock::time_point> _heldSince;
};

// A row of the game's table: what takes the game from the hub to the screen that is measured. It registers itself.
struct Scenario {
    Scenario(std::string name, std::function<void(Session&)> reach);
};

// Only the scenarios whose name contains `filter`, then `rounds` rounds of every screen of the hub. Each row is
// measured in a process of its own and printed at once. False when one could not be measured.
bool printGameTable(const std::string& filter, int rounds);

}  // namespace bench
