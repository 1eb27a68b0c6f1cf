/*
 * A locked queue that one thread works off, with one condition variable for new calls and for the
 * queue running empty.
 */
#include "host/desktop/JavaThread.h"

void JavaThread::post(eng::Task call) {
    const std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
    _changed.notify_all();
}

void JavaThread::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _calls.empty(); });
}

void JavaThread::serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this stays true until the queue is empty, so calls already posted are
    // still made.
    while (_changed.wait(lock, stop, [this] { return !_calls.empty(); })) {
        const eng::Task call = std::move(_calls.front());
        // Unlocked during the call, so that it may post others.
        lock.unlock();
        call();
        lock.lock();
        // Removed only now, so that an empty queue means nothing is still running.
        _calls.pop_front();
        _changed.notify_all();
    }
}
