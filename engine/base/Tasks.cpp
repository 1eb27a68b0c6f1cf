#include "engine/base/Tasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace eng {
namespace {

std::atomic<int> g_pendingWork;
std::mutex g_mainMutex;
std::vector<Task> g_mainTasks;

// The loader threads. Completions stay on the main thread, so that what they hold is never released elsewhere.
class Loaders {
public:
    Loaders() {
        // A screen's pictures decode side by side, leaving a core to the main thread.
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, MinThreads, MaxThreads);
        _mostAhead = count / ShareOfThreadsAhead;
        for (int i = 0; i < count; ++i) _threads.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    void hurry() {
        const std::lock_guard lock(_mutex);
        _wake.notify_all();
    }

    void add(Task work, Task done, Urgency urgency) {
        const int id = ++_lastId;
        _completions[id].done = std::move(done);
        const std::lock_guard lock(_mutex);
        _jobs.push_back({id, std::move(work), std::move(urgency)});
        _wake.notify_one();
    }

private:
    static constexpr int MinThreads = 2, MaxThreads = 6;
    // Work loaded ahead takes at most a half of them, so that a screen's own pictures find a thread free.
    static constexpr int ShareOfThreadsAhead = 2;

    struct Job {
        int id;
        Task work;
        Urgency urgency;

        bool isUrgent() const { return urgency && *urgency; }
    };
    struct Completion {
        Task done;
        PendingWork pending;
    };

    // Work that is not urgent takes at most half the threads, so that work which a screen waits for finds one free
    // rather than waiting behind what a loading screen loads ahead.
    void serve(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        const auto urgent = [this] { return std::ranges::find_if(_jobs, &Job::isUrgent); };
        const auto canStart = [&] { return urgent() != _jobs.end() || (!_jobs.empty() && _ahead < _mostAhead); };
        while (_wake.wait(lock, stop, canStart) && !stop.stop_requested()) {
            auto next = urgent();
            const bool isAhead = next == _jobs.end();
            if (isAhead) next = _jobs.begin();
            const Job job = std::move(*next);
            _jobs.erase(next);
            _ahead += isAhead;
            lock.unlock();
            // The work's result stays as it was, which its completion takes for a failure; an exception would end
            // the game from this thread.
            try {
                job.work();
            } catch (const std::bad_alloc&) {
                log("a loader thread ran out of memory");
            }
            runOnMainThread([this, id = job.id] { complete(id); });
            lock.lock();
            if (isAhead) {
                --_ahead;
                _wake.notify_one();
            }
        }
    }

    void complete(int id) {
        const auto entry = _completions.extract(id);
        if (entry && entry.mapped().done) entry.mapped().done();
    }

    int _mostAhead = 1;  // threads at work that is not urgent, at most
    int _ahead = 0;      // threads at work that is not urgent
    int _lastId = 0;
    std::map<int, Completion> _completions;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _threads;
};

std::unique_ptr<Loaders> g_loaders;

std::vector<Task> takeMainTasks() {
    const std::lock_guard lock(g_mainMutex);
    return std::exchange(g_mainTasks, {});
}

}  // namespace

void runOnMainThread(Task task) {
    const std::lock_guard lock(g_mainMutex);
    g_mainTasks.push_back(std::move(task));
}

void runInBackground(Task work, Task done, Urgency urgency) {
    if (!g_loaders) g_loaders = std::make_unique<Loaders>();
    g_loaders->add(std::move(work), std::move(done), std::move(urgency));
}

void makeUrgent(const Urgency& urgency) {
    *urgency = true;
    if (g_loaders) g_loaders->hurry();
}

void runMainThreadTasks() {
    for (const Task& task : takeMainTasks()) task();
}

void discardTasks() {
    g_loaders.reset();
    takeMainTasks();
}

PendingWork::PendingWork() { ++g_pendingWork; }
PendingWork::~PendingWork() { --g_pendingWork; }
bool PendingWork::any() { return g_pendingWork > 0; }

}  // namespace eng
