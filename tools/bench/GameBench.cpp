#include "tools/bench/GameBench.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <thread>

#include "data/RoleInfo.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "tools/drive/SceneTree.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MeasuredFrames = 300;
constexpr int EnterButton = 9;

std::map<std::string, std::function<void(Session&)>>& scenarios() {
    static std::map<std::string, std::function<void(Session&)>> all;
    return all;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A game of its own for each row, so that the rows do not depend on each other.
class Run {
public:
    Run() {
        std::string folder = std::filesystem::temp_directory_path() / "kvbench-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
        _options.dataDir = folder;
        _options.veteran = true;
        _options.seed = 1;
        driver = drive::Driver::launch(_options);
        if (!driver) throw std::runtime_error("the game does not start");
    }
    ~Run() {
        driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_options.dataDir, ignored);
    }

    std::unique_ptr<drive::Driver> driver;

private:
    HostOptions _options;
};

void printRow(const std::string& name, const std::function<void(Session&)>& reach) {
    Run run;
    Session session(*run.driver);
    session.waitUntil([] { return !RoleInfo::getInstance()->servers.empty(); }, "the login");
    session.tap(EnterButton);
    session.waitFor("MainLayer");
    session.settle();
    reach(session);

    std::vector<double> times;
    double cpuMs = 0;
    int drawCalls = 0;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        if (session.everyFrame) session.everyFrame(frame);
        const drive::FrameTimes one = run.driver->bench(1);
        times.push_back(one.meanMs);
        cpuMs += one.cpuMs / MeasuredFrames;
        drawCalls = std::max(drawCalls, eng::director().renderer().drawCalls());
    }
    std::ranges::sort(times);
    fmt::print("{:<24}{:>10.1f}{:>12}{:>9.2f}{:>9.2f}{:>9.2f}\n", name, session.slowestMs(), drawCalls, cpuMs,
               std::reduce(times.begin(), times.end()) / MeasuredFrames, times[MeasuredFrames * 99 / 100]);
}

}  // namespace

void Session::frame() {
    if (_driver.isOutstanding()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    _slowestMs = std::max(_slowestMs, _driver.bench(1).meanMs);
}

void Session::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    constexpr int Patience = 120 * 60;  // frames
    for (int frames = 0; !condition(); ++frames) {
        if (frames == Patience) throw std::runtime_error("waited in vain for " + what);
        frame();
    }
}

eng::Node& Session::waitFor(const std::string& className) {
    waitUntil([&] { return drive::topmost(drive::ofClass(className)); }, className);
    return *drive::topmost(drive::ofClass(className));
}

void Session::settle() {
    waitUntil([&] { return !_driver.isOutstanding() && !drive::topmost(drive::ofClass("WaitLayer")); }, "the server");
}

void Session::tap(int tag) {
    constexpr float PopupSeconds = 0.4f;
    waitUntil([&] { return drive::topmost(drive::touchableWithTag(tag)); }, fmt::format("#{}", tag));
    _driver.step(PopupSeconds);
    settle();
    const eng::Node* widget = drive::topmost(drive::touchableWithTag(tag));
    if (!widget) throw std::runtime_error(fmt::format("#{} has gone", tag));
    const eng::Vec2 centre = drive::centreOf(*widget);
    _driver.down(centre);
    const auto lifted = Clock::now();
    eng::director().touchUp(centre);
    const double handlerMs = millisecondsSince(lifted);
    _slowestMs = handlerMs + _driver.bench(1).meanMs;
}

Scenario::Scenario(std::string name, std::function<void(Session&)> reach) { scenarios()[name] = std::move(reach); }

bool printGameTable(const std::string& filter) {
    eng::setLogSink([](std::string_view) {});
    try {
        {
            const auto start = Clock::now();
            const Run run;
            run.driver->bench(1);
            fmt::print("launch to first frame: {:.0f} ms\n\n", millisecondsSince(start));
        }
        fmt::print("{:<24}{:>10}{:>12}{:>9}{:>9}{:>9}\n", "screen", "opens ms", "draw calls", "CPU ms", "mean ms",
                   "p99 ms");
        for (const auto& [name, reach] : scenarios()) {
            if (name.find(filter) != std::string::npos) printRow(name, reach);
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "kvbench: {}\n", error.what());
        return false;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("\nmost memory resident: {} MB\n", usage.ru_maxrss / 1024);
    return true;
}

}  // namespace bench
