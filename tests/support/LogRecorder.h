#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Takes the log's lines for as long as it lives.
class LogRecorder {
public:
    LogRecorder() {
        eng::setLogSink([this](std::string_view line) {
            const std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
    }
    ~LogRecorder() { eng::setLogSink({}); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(_mutex);
        return _lines;
    }
    // How many lines hold the text.
    int count(std::string_view text) const {
        return std::ranges::count_if(lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};
