#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

// A place in a source file. Line 0 stands for the file as a whole.
struct Location {
    fs::path file;
    int line = 0;

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string(); }
};

// A mistake in a source. Any other exception that leaves a job is reported at the job's origin.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    Error(const Location& where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(where.text() + ": " + fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace bake
