#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes one line to the log, from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends the log's lines somewhere other than standard error; an empty function restores that.
void setLogSink(std::function<void(std::string_view line)> sink);

// Logs a missing or broken asset or tag, once for each name, and remembers it.
void reportMissing(std::string_view name, std::string_view reason = {});
// Remembers it without a line of its own, for a caller that logs the failure in its own words.
void listMissing(std::string_view name);
std::vector<std::string> missingNames();
void forgetMissing();

}  // namespace eng
