/*
 * Runs the game frame by frame on a clock that the driver moves itself. Each frame goes through
 * advance(), which moves the clock, updates the director, draws and then waits for the Java side's
 * thread. frame() adds real pace while work is outstanding, and step(), runUntil() and the input
 * methods build on it. skip(), bench() and drawnFrame() call advance() directly and so never sleep
 * for the pace.
 */
#include "tools/drive/Driver.h"

#include <numeric>
#include <thread>

#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "net/SocketMgr.h"

namespace drive {
namespace {

using eng::director;
using RealClock = std::chrono::steady_clock;

constexpr std::chrono::duration<double> FrameTime(1.0 / 60);

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.005 s is none.
int64_t framesIn(float seconds) { return std::llround(seconds / FrameTime.count()); }

double millisecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

// The director's drawing pass runs either way; the flag decides whether it yields pixels. It is
// set on every call, so no caller inherits the last one's choice.
void draw(bool rasterise) {
    director().renderer().setRasterising(rasterise);
    director().draw();
}

void draw(Drawing drawing) {
    if (drawing == Drawing::AsTheWindow && director().holdsFrame()) return;
    // Passes a bool, which selects the overload above rather than this one.
    draw(drawing != Drawing::Bookkeeping);
}

}  // namespace

std::unique_ptr<Driver> Driver::launch(const HostOptions& options) {
    // Must be set before SDL starts its audio, which is when it reads the variable. The dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::clock::takeOver();
    eng::forgetMissing();
    auto host = Host::launch(options, eng::View::Mode::Headless);
    return host ? std::unique_ptr<Driver>(new Driver(std::move(host))) : nullptr;
}

void Driver::advance(Drawing drawing) {
    // Once the game has ended nothing moves any more, but runUntil() still counts its frames down,
    // so a wait ends.
    if (director().hasEnded()) return;
    // The clock moves first, so the update already sees this frame's time.
    eng::clock::advance(FrameTime);
    director().update(eng::Director::FrameInterval);
    draw(drawing);
    // What the Java side does in this frame takes effect in the next, however the threads are scheduled.
    _host->java().thread().waitUntilIdle();
}

void Driver::frame() {
    const auto start = RealClock::now();
    advance(Drawing::Bookkeeping);
    // Sleeps until 1/60 s after the frame began, so its own work counts towards that. Flat out, a
    // time-out in game time could pass before a server had any real time to reply.
    if (isOutstanding()) std::this_thread::sleep_until(start + FrameTime);
}

void Driver::step(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last: 0.05 s allows
    // three frames and four tests.
    for (int64_t left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Driver::skip(float seconds) {
    for (int64_t left = framesIn(seconds); left > 0; --left) advance(Drawing::Bookkeeping);
}

bool Driver::isOutstanding() const {
    const SocketMgr* sockets = SocketMgr::existingInstance();
    // Without a socket manager or a connection, only the engine's pending work counts.
    SocketConnection* connection = sockets ? sockets->GetSocket() : nullptr;
    return eng::PendingWork::any() || (connection && connection->isBusy());
}

void Driver::down(eng::Vec2 point) {
    director().touchDown(point);
    frame();
}

void Driver::move(eng::Vec2 point) {
    director().touchMove(point);
    frame();
}

void Driver::up(eng::Vec2 point) {
    director().touchUp(point);
    frame();
}

// Press and release fall in separate frames, so the game updates once with the finger down.
void Driver::tap(eng::Vec2 point) {
    down(point);
    up(point);
}

bool Driver::type(const std::string& text) {
    eng::TextInput* field = director().textInput();
    if (!field) return false;
    field->insertText(text);
    frame();
    return true;
}

void Driver::back() {
    director().pressBack();
    frame();
}

void Driver::background() { director().enterBackground(); }

void Driver::foreground() {
    director().enterForeground();
    frame();
}

void Driver::callFromJava(eng::Task call) {
    JavaThread& thread = _host->java().thread();
    thread.post(std::move(call));
    // The call has finished on its thread before the frame starts, so the frame sees its effects.
    thread.waitUntilIdle();
    frame();
}

bool Driver::shot(const std::string& file) {
    // As the window would show it: once the pictures that it needs have been decoded.
    constexpr float MostSeconds = 5;
    // If pictures are still awaited after 5 s of game time, the shot is taken all the same.
    runUntil([] { return !eng::textures::isAwaited(); }, MostSeconds);
    // The frames above drew bookkeeping only, so the pixels have to be drawn before they are read.
    draw(true);
    return director().view()->readPixels().savePng(file);
}

int Driver::drawCalls() {
    draw(true);
    return director().renderer().drawCalls();
}

FrameTimes Driver::bench(int frames, const std::function<void(int frame)>& beforeEach) {
    // The first real drawing uploads textures and builds programs, which a window would have done long before.
    draw(true);
    director().view()->finish();

    double cpuMs = 0;
    std::vector<double> wholeMs;
    for (int i = 0; i < frames; ++i) {
        // Runs before the timer starts, so its cost is not measured.
        if (beforeEach) beforeEach(i);
        const auto start = RealClock::now();
        advance(Drawing::Rasterised);
        // Taken before finish(), which waits for the GPU.
        cpuMs += millisecondsSince(start);
        director().view()->finish();
        wholeMs.push_back(millisecondsSince(start));
    }
    if (wholeMs.empty()) return {};
    std::ranges::sort(wholeMs);
    // The index for p99 rounds up: of 100 frames it is 98, the second slowest; of 10 it is 9, the
    // slowest.
    return {.meanMs = std::reduce(wholeMs.begin(), wholeMs.end()) / frames,
            .p99Ms = wholeMs[(wholeMs.size() * 99 + 99) / 100 - 1],
            .cpuMs = cpuMs / frames};
}

double Driver::drawnFrame() {
    // Stays switched on after this call.
    eng::textures::uploadOnArrival(true);
    const auto start = RealClock::now();
    advance(Drawing::AsTheWindow);
    director().view()->finish();
    return millisecondsSince(start);
}

}  // namespace drive
