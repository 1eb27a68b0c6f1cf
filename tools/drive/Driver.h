#pragma once

#include <chrono>

#include "host/desktop/Host.h"

namespace drive {

struct FrameTimes {
    double meanMs = 0;  // these two include the GPU's work
    double p99Ms = 0;
    double cpuMs = 0;
};

// The whole game without a window, one frame at a time. A frame is 1/60 s of game time, wall clock included.
// Frames run flat out, except at real pace while a request or a load is outstanding.
// What a frame of the driver draws: only the bookkeeping of a frame (what nodes are on show), its pixels, or its
// pixels unless the window would keep its last frame.
enum class Drawing { Bookkeeping, Rasterised, AsTheWindow };

class Driver {
public:
    // Null, with the reason in the log, when the game cannot run.
    static std::unique_ptr<Driver> launch(const HostOptions& options);

    Host& host() { return *_host; }

    void frame();
    void step(float seconds);
    // Runs frames until the condition holds; false when that much game time has passed first.
    bool runUntil(const std::function<bool()>& condition, float seconds);
    // Runs frames flat out whatever is outstanding, which is how a time-out is reached quickly.
    void skip(float seconds);
    // Whether a request, something that the server sent, or a load is still on its way.
    bool isOutstanding() const;

    // Each goes through the engine's own input and is followed by a frame.
    void down(eng::Vec2 point);
    void move(eng::Vec2 point);
    void up(eng::Vec2 point);
    void tap(eng::Vec2 point);
    // False when no field has the keyboard.
    bool type(const std::string& text);
    void back();
    void background();
    void foreground();
    // Makes a call in from the Java side's thread, and runs the frame in which it takes effect.
    void callFromJava(eng::Task call);

    // These draw pixels, which other frames leave out.
    bool shot(const std::string& file);
    int drawCalls();
    // After a frame that uploads what has not been drawn yet; `beforeEach` may change the scene before each frame.
    FrameTimes bench(int frames, const std::function<void(int frame)>& beforeEach = {});
    // One frame as a window would show it, uploads included: the milliseconds it took with the GPU's work. A frame
    // held while pictures decode is not drawn.
    double drawnFrame();

private:
    explicit Driver(std::unique_ptr<Host> host) : _host(std::move(host)) {}

    void advance(Drawing drawing);

    std::unique_ptr<Host> _host;
};

}  // namespace drive
