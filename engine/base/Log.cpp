/*
 * Writes formatted lines to a sink or to standard error, and keeps a bounded list of names that
 * were missing or broken. One lock guards the sink, the list and its counts, and it is held while
 * a line is written, so lines from several threads go out one at a time.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {

struct LogState {
    // Recursive because reportMissing() and addMissing() call log() while they hold it, and a sink
    // may log as well; a plain mutex would deadlock.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string, std::less<>> missing;
    size_t missingBytes = 0;
    size_t dropped = 0;
};

// Never destroyed: destructors still log while the process exits.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

}  // namespace

void log(const char* format, ...) {
    char line[LongestLogLine + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);

    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

namespace {

// Lists a name not listed before. Past the bounds a name is only counted, and the first of those says so in a line.
bool addMissing(std::string_view name) {
    LogState& kept = state();
    if (kept.missing.contains(name)) return false;
    // Both bounds must hold. With 1,048,570 bytes kept, a name of 10 bytes is dropped, yet a later
    // one of 6 still fits exactly.
    if (kept.missing.size() < MissingNamesKept && kept.missingBytes + name.size() <= MissingBytesKept) {
        kept.missing.emplace(name);
        kept.missingBytes += name.size();
        return true;
    }
    if (kept.dropped++ == 0) log("missing or broken: more names than are kept; the rest are only counted");
    return false;
}

}  // namespace

void reportMissing(std::string_view name, std::string_view reason) {
    const std::lock_guard lock(state().mutex);
    if (!addMissing(name)) return;
    // Copied into strings because %s needs a terminating null, which a string_view may lack.
    log("missing or broken: %s%s%s", std::string(name).c_str(), reason.empty() ? "" : ": ",
        std::string(reason).c_str());
}

void listMissing(std::string_view name) {
    const std::lock_guard lock(state().mutex);
    addMissing(name);
}

std::vector<std::string> missingNames() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

size_t missingDropped() {
    const std::lock_guard lock(state().mutex);
    return state().dropped;
}

void forgetMissing() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
    state().missingBytes = 0;
    // Back at zero, the next name past the bounds writes its notice again.
    state().dropped = 0;
}

}  // namespace eng
