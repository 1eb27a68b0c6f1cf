#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes one line to the log, from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The most bytes of a line that log() writes; the rest is cut.
constexpr size_t LongestLogLine = 2047;

// Sends the log's lines somewhere other than standard error; an empty function restores that.
void setLogSink(std::function<void(std::string_view line)> sink);

// A run of the game has some 3,300 names that could be missing (1,100 files, 500 frames, 1,700 tagged widgets), of up
// to a hundred bytes; past these bounds, as a script naming pictures without end would go, names are only counted.
constexpr size_t MissingNamesKept = 4096;
constexpr size_t MissingBytesKept = size_t{1} << 20;

// Logs a missing or broken asset or tag, once for each name, and remembers it.
void reportMissing(std::string_view name, std::string_view reason = {});
// Remembers it without a line of its own, for a caller that logs the failure in its own words.
void listMissing(std::string_view name);
std::vector<std::string> missingNames();
// How many names were missing or broken past the bounds, and not kept.
size_t missingDropped();
void forgetMissing();

}  // namespace eng
