#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace eng {

using Task = std::function<void()>;

// Runs the task at the start of the next frame, even while the director is paused. Safe from any thread.
void runOnMainThread(Task task);

// Set, now or while its work waits for a thread, to have that work go before the work that was handed over earlier.
using Urgency = std::shared_ptr<std::atomic<bool>>;

// Runs `work` on a loader thread and then `done` on the main thread. Only `done` may hold counted references.
void runInBackground(Task work, Task done, Urgency urgency = nullptr);
// Sets the flag, and has a free loader thread take that work.
void makeUrgent(const Urgency& urgency);

// Runs the tasks handed to the main thread so far. The director calls it every frame.
void runMainThreadTasks();

// Waits for the loader threads and drops every task that has not run.
void discardTasks();

// While one of these lives something is being waited for in real time, so a driver must not run ahead.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static bool any();
};

}  // namespace eng
