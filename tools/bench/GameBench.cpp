/*
 * Measures the game from launch to each screen and prints a table. Scenario objects put themselves
 * into one shared map; printGameTable() runs each match in a forked child, where a Run starts a
 * game in a temporary folder, a Session drives it to the screen, and the driver then times 300
 * frames. Session keeps the cost of opening a screen separately: open() and tap() restart that
 * measure, and each frame drawn while waiting can raise it.
 */
#include "tools/bench/GameBench.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "base/Routes.h"
#include "data/RoleInfo.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "hub/HubTags.h"
#include "tools/drive/SceneTree.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MeasuredFrames = 300;
constexpr int EnterButton = 9;
constexpr int RoundsBetweenRows = 10;
constexpr double Megabyte = 1024.0 * 1024.0;

// Inside a function because scenarios register while the statics of other files are being set up,
// in no fixed order. Rows come out sorted by name, and a second scenario of the same name replaces
// the first.
std::map<std::string, std::function<void(Session&)>>& scenarios() {
    static std::map<std::string, std::function<void(Session&)>> all;
    return all;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each row goes out whole at once, so that a run that is cut short still shows what it measured.
template <typename... Args>
void printLine(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(format, std::forward<Args>(args)...);
    fmt::print("\n");
    std::fflush(stdout);
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    // The second field is the resident size, in pages.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

long mostResidentMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    // Linux counts this in kilobytes.
    return usage.ru_maxrss / 1024;
}

// In a process of its own, as the game would be: its memory is its own, and a crash spoils only its own row.
bool inOwnProcess(const std::function<void()>& measure) {
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            measure();
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "kvbench: {}\n", error.what());
            status = EXIT_FAILURE;
        }
        std::fflush(stdout);
        // Skips the exit handlers and static destructors that belong to the parent, and flushes
        // nothing itself.
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has not exited, so it counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Blocks in the heaps and those mapped apart.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

// A game of its own for each row, so that the rows do not depend on each other.
class Run {
public:
    Run() {
        std::string folder = std::filesystem::temp_directory_path() / "kvbench-XXXXXX";
        // Replaces the six X in place, so the string then holds the folder's real name.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
        _options.dataDir = folder;
        _options.veteran = true;
        _options.seed = 1;
        driver = drive::Driver::launch(_options);
        if (!driver) throw std::runtime_error("the game does not start");
    }
    ~Run() {
        // The game goes before the folder it works in; a failed removal is ignored, as a
        // destructor should not throw.
        driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_options.dataDir, ignored);
    }

    std::unique_ptr<drive::Driver> driver;

private:
    HostOptions _options;
};

void enterTheHub(Session& session) {
    session.waitUntil([] { return !RoleInfo::getInstance()->servers.empty(); }, "the login");
    session.tap(EnterButton);
    session.waitFor("MainLayer");
    session.settle();
}

void printRow(const std::string& name, const std::function<void(Session&)>& reach) {
    Run run;
    Session session(*run.driver);
    enterTheHub(session);
    reach(session);
    // A screen that the scenario has only waited to exist may not be shown yet.
    session.waitUntil([] { return !eng::textures::isAwaited(); }, "the screen's pictures");

    int drawCalls = 0;
    const auto countCalls = [&] { drawCalls = std::max(drawCalls, eng::director().renderer().drawCalls()); };
    const drive::FrameTimes times = run.driver->bench(MeasuredFrames, [&](int frame) {
        countCalls();
        if (session.everyFrame) session.everyFrame(frame);
    });
    // The callback runs before each frame and so sees the calls of the one before; this adds the
    // last frame's.
    countCalls();
    printLine("{:<24}{:>10.1f}{:>12}{:>9.2f}{:>9.2f}{:>9.2f}{:>13}", name, session.slowestMs(), drawCalls, times.cpuMs,
              times.meanMs, times.p99Ms, mostResidentMegabytes(RUSAGE_SELF));
}

void printRoundsLine(int round) {
    printLine("{:<8}{:>10}{:>14.1f}{:>10.1f}{:>13.0f}", round, eng::Node::liveCount(),
              static_cast<double>(eng::Texture::totalBytes()) / Megabyte, heapMegabytes(), residentMegabytes());
}

// Opens every screen of the hub and goes back, as the player would; what remains once the round is over.
void printRounds(int rounds) {
    Run run;
    Session session(*run.driver);
    enterTheHub(session);
    printLine("\nround     live nodes   textures MB   heap MB  resident MB");
    // One round more than asked for: with 25, rounds 0 to 25 run and 0, 10, 20 and 25 are printed.
    for (int round = 0; round <= rounds; ++round) {
        for (const int button : hub_tag::Screens) {
            session.tap(button);
            session.open(routes::showHub);
            session.waitFor("MainLayer");
            session.settle();
        }
        constexpr float ToastSeconds = 3;
        run.driver->step(ToastSeconds);
        // Round 0 loads what every screen needs; the later ones should add nothing to it.
        if (round % RoundsBetweenRows == 0 || round == rounds) printRoundsLine(round);
    }
}

}  // namespace

void Session::frame() {
    // Decoding pictures is the one wait that the player sees, so it is looked at more often.
    constexpr auto WhileDecoding = std::chrono::milliseconds(1), Otherwise = std::chrono::milliseconds(10);
    const auto pause = eng::textures::isAwaited() ? WhileDecoding : Otherwise;
    if (_driver.isOutstanding()) std::this_thread::sleep_for(pause);
    // The sleep is not part of this frame's time, though it does count in a run of held frames,
    // which is timed from its first.
    const auto start = Clock::now();
    _driver.drawnFrame();
    noteFrame(start);
}

// Held frames starting at 0, 20 and 35 ms and a shown one from 50 to 60 ms count as a single frame
// of 60 ms.
void Session::noteFrame(Clock::time_point start) {
    if (eng::textures::isAwaited()) {
        if (!_heldSince) _heldSince = start;
        return;
    }
    _slowestMs = std::max(_slowestMs, millisecondsSince(_heldSince.value_or(start)));
    _heldSince.reset();
}

// The condition is tried before a frame is drawn, so one that already holds costs nothing. After
// 7200 frames without success it throws.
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
    // Looked up again, since the widget may have moved or gone during the frames in between.
    const eng::Node* widget = drive::topmost(drive::touchableWithTag(tag));
    if (!widget) throw std::runtime_error(fmt::format("#{} has gone", tag));
    const eng::Vec2 centre = drive::centreOf(*widget);
    // The press stays outside the measure; the release, which sets off the action, starts it.
    _driver.down(centre);
    open([&] { eng::director().touchUp(centre); });
}

void Session::open(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    _driver.drawnFrame();
    // Reset after the action and before noteFrame(), so that the measure starts with this frame,
    // the action's own time included.
    _slowestMs = 0;
    _heldSince.reset();
    noteFrame(start);
}

Scenario::Scenario(std::string name, std::function<void(Session&)> reach) { scenarios()[name] = std::move(reach); }

bool printGameTable(const std::string& filter, int rounds) {
    eng::setLogSink([](std::string_view) {});
    bool measured = inOwnProcess([] {
        const auto start = Clock::now();
        const Run run;
        // The window shows nothing until the first screen's pictures have been decoded.
        do run.driver->drawnFrame();
        while (eng::textures::isAwaited());
        printLine("launch to first frame: {:.0f} ms\n", millisecondsSince(start));
    });
    printLine("{:<24}{:>10}{:>12}{:>9}{:>9}{:>9}{:>13}", "screen", "build ms", "draw calls", "CPU ms", "mean ms",
              "p99 ms", "resident MB");
    for (const auto& [name, reach] : scenarios()) {
        // The call stands before "&& measured", so that rows after a failed one still run. An
        // empty filter matches each name.
        if (name.find(filter) != std::string::npos) measured = inOwnProcess([&] { printRow(name, reach); }) && measured;
    }
    if (rounds > 0) measured = inOwnProcess([rounds] { printRounds(rounds); }) && measured;
    // The largest of the children, not their sum.
    printLine("\nmost memory resident: {} MB", mostResidentMegabytes(RUSAGE_CHILDREN));
    return measured;
}

}  // namespace bench
