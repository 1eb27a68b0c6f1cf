#pragma once

#include <functional>

namespace eng {

using Task = std::function<void()>;

// Runs the task at the start of the next frame, even while the director is paused. Safe from any thread.
void runOnMainThread(Task task);

// Runs `work` on a loader thread and then `done` on the main thread. Only `done` may hold counted references.
void runInBackground(Task work, Task done);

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
