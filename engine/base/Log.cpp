#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string> missing;
};

// Never destroyed: destructors still log while the process exits.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

}  // namespace

void log(const char* format, ...) {
    char line[2048];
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

void reportMissing(std::string_view name, std::string_view reason) {
    const std::lock_guard lock(state().mutex);
    const auto [entry, isNew] = state().missing.emplace(name);
    if (!isNew) return;
    log("missing or broken: %s%s%s", entry->c_str(), reason.empty() ? "" : ": ", std::string(reason).c_str());
}

void listMissing(std::string_view name) {
    const std::lock_guard lock(state().mutex);
    state().missing.emplace(name);
}

std::vector<std::string> missingNames() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

void forgetMissing() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
}

}  // namespace eng
