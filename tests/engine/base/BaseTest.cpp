/*
 * Checks the engine's ground layer: guarded callbacks, event delivery, file lookup, the list of
 * missing names and background tasks. There is no fixture, and the search paths, the missing names
 * and the task queue are shared by the whole process, so a test that counts names clears them
 * first and a test that starts work sees it through before it ends. Completions run when the test
 * itself calls runMainThreadTasks.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <latch>

#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Tasks.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"

using namespace eng;
using testing::ElementsAre;

namespace {
struct Thing : Object {};
}  // namespace

TEST(References, AGuardedCallbackNeverReachesAnObjectThatIsGone) {
    int calls = 0;
    Ref<Thing> thing = make<Thing>();
    const Weak<Thing> weak = thing;
    auto callback = guarded(thing, [&] {
        // This drops the last strong reference from inside the callback. The guard holds one of
        // its own during the call, so the object goes when the call returns, and the second call
        // finds it gone and does nothing.
        thing = nullptr;
        EXPECT_NE(weak.get(), nullptr) << "the owner lives until its callback returns";
        ++calls;
    });
    callback();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Events, ListenersMayComeAndGoDuringDelivery) {
    EventBus bus;
    std::vector<std::string> heard;
    Subscription first, second, late;
    first = bus.listen("ping", [&](const Event& event) {
        heard.push_back("first " + std::to_string(*event.data<int>()));
        first.reset();
        // The second listener is still waiting for its turn in this delivery, and must not be
        // called once it has been dropped.
        second.reset();
        late = bus.listen("ping", [&](const Event&) { heard.push_back("late"); });
    });
    second = bus.listen("ping", [&](const Event&) { heard.push_back("second"); });
    bus.post("ping", 7);
    bus.post("ping", 8);
    // The late listener joined while 7 was being delivered and hears nothing of it; 8 reaches it
    // alone.
    EXPECT_THAT(heard, ElementsAre("first 7", "late"));
}

TEST(Files, TheFirstFolderWinsAndNoNameLeadsOutside) {
    const TempDir dir;
    dir.write("patch/a.txt", "new");
    dir.write("base/a.txt", "old");
    dir.write("base/broken.json", "{\"a\": ");
    dir.write("secret.txt", "hidden");
    files::setSearchPaths({dir.path() / "patch", dir.path() / "base"});
    forgetMissing();

    EXPECT_EQ(files::read("a.txt"), "new");
    // The path is absolute and the file is there, but it lies outside both search folders.
    EXPECT_FALSE(files::exists(dir.path() / "secret.txt"));
    // From either folder this name would lead to the file that was just written.
    EXPECT_FALSE(files::read("../secret.txt"));
    // A broken document reads as an empty value, and looking further into it stays empty until the
    // given default, 5, comes back.
    EXPECT_EQ(Json::load("broken.json")["a"].at(3).asInt(5), 5);
    EXPECT_THAT(missingNames(), ElementsAre("../secret.txt", "broken.json"));
}

TEST(Files, AFileLargerThanAnyOfItsKindIsBrokenWithoutBeingRead) {
    const TempDir dir;
    // Sparse: a terabyte that takes nothing on the disk, and that reading whole would take in memory.
    dir.write("huge.png", "\x89PNG");
    std::filesystem::resize_file(dir.path() / "huge.png", uintmax_t{1} << 40);
    dir.write("long.json", "");
    // One byte over the limit for text, to test the edge itself.
    std::filesystem::resize_file(dir.path() / "long.json", files::largestFile(files::Kind::Text) + 1);
    files::setSearchPaths({dir.path()});
    forgetMissing();

    EXPECT_FALSE(files::read("huge.png", files::Kind::Picture));
    EXPECT_FALSE(files::read("long.json"));
    EXPECT_THAT(missingNames(), ElementsAre("huge.png", "long.json"));
    // The limit goes by the kind that is asked for, not by the file's ending.
    EXPECT_EQ(files::read("long.json", files::Kind::Picture)->size(), files::largestFile(files::Kind::Text) + 1)
        << "a larger kind holds it";
}

// A script can name a new picture as often as it likes: what is kept of the names is bounded, and the rest counted.
TEST(Missing, TheListKeepsABoundedNumberOfNamesAndCountsTheRest) {
    forgetMissing();
    LogRecorder log;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < MissingNamesKept + 1000; ++i) reportMissing("picture" + std::to_string(i) + ".png");
    EXPECT_EQ(missingNames().size(), MissingNamesKept);
    EXPECT_EQ(missingDropped(), 2 * 1000u) << "a dropped name is counted each time, being unknown";
    EXPECT_EQ(log.count("missing or broken: picture"), static_cast<int>(MissingNamesKept)) << "each kept name once";
    EXPECT_EQ(log.count("the rest are only counted"), 1);
    reportMissing("picture0.png");
    EXPECT_EQ(missingDropped(), 2 * 1000u) << "a kept name is no new one";

    // Long names fill the bytes first.
    forgetMissing();
    // Each name takes a quarter of the bytes and one more for its last letter. Three fit, the
    // fourth would go over, and what is left still has room for a short one.
    const std::string longName(MissingBytesKept / 4, 'x');
    for (char end : std::string("abcdef")) listMissing(longName + end);
    EXPECT_EQ(missingNames().size(), 3u);
    EXPECT_EQ(missingDropped(), 3u);
    reportMissing("short.png");
    EXPECT_THAT(missingNames(), testing::Contains("short.png")) << "a short name still fits";
    forgetMissing();
    EXPECT_EQ(missingDropped(), 0u);
}

TEST(Tasks, BackgroundWorkIsPendingUntilItsCompletionHasRunOnTheMainThread) {
    std::thread::id worker, completer;
    runInBackground([&] { worker = std::this_thread::get_id(); }, [&] { completer = std::this_thread::get_id(); });
    while (PendingWork::any()) runMainThreadTasks();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(completer, std::this_thread::get_id());
}

TEST(Tasks, WorkThatRunsOutOfMemoryIsAFailureOfItsOwnAndTheLoadersGoOn) {
    int completed = 0;
    std::atomic<int> worked = 0;
    for (int i = 0; i < 8; ++i) {
        // An exception that left a thread would end the whole program, so the loader has to catch
        // it, and it must still run the completion: 8 that fail and 8 that work make 16.
        runInBackground([] { throw std::bad_alloc(); }, [&] { ++completed; });
        runInBackground([&] { ++worked; }, [&] { ++completed; });
    }
    while (PendingWork::any()) runMainThreadTasks();
    EXPECT_EQ(completed, 16);
    EXPECT_EQ(worked, 8);
}

// Work loaded ahead, which here never ends until it is let go, leaves threads free for work that a screen waits for:
// both that which is urgent from the start and that which becomes so while it waits.
TEST(Tasks, UrgentWorkStartsWhileWorkLoadedAheadHoldsItsThreads) {
    constexpr int Ahead = 12;
    std::latch letGo(1);
    std::atomic<int> started = 0;
    for (int i = 0; i < Ahead; ++i) {
        // Each task counts itself before it blocks, so the count is the number of threads held at
        // that moment.
        runInBackground([&] { ++started, letGo.wait(); }, {});
    }
    std::atomic<int> urgentDone = 0;
    runInBackground([&] { ++urgentDone; }, {}, std::make_shared<std::atomic<bool>>(true));
    const Urgency later = std::make_shared<std::atomic<bool>>(false);
    runInBackground([&] { ++urgentDone; }, {}, later);
    // Had the second task not waited for its flag, the count could have gone straight to 2.
    EXPECT_TRUE(eventually([&] { return urgentDone == 1; }));
    makeUrgent(later);
    EXPECT_TRUE(eventually([&] { return urgentDone == 2; }));
    // Fewer than 12 have started, so the work loaded ahead was not given every thread it could
    // fill.
    EXPECT_LT(started, Ahead);

    // The blocked tasks have to return before those still queued can get a thread, so the latch
    // opens before the wait for all 12.
    letGo.count_down();
    EXPECT_TRUE(eventually([&] { return started == Ahead; }));
    discardTasks();
}
