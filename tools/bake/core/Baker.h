#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Plan.h"

namespace bake {

struct Options {
    fs::path assets;
    fs::path package;
    Hash bakerVersion;  // when it changes, everything is baked again
    std::function<void(std::size_t done, std::size_t total)> onProgress = {};
};

struct Report {
    std::size_t baked = 0;      // jobs that ran
    std::size_t unchanged = 0;  // jobs that had no need to
    std::size_t removed = 0;    // files that no source makes any more
    std::vector<std::string> errors;
};

// Brings the package up to date with the sources, on all cores. A mistake does not stop the other jobs.
Report bakePackage(const Options& options, const std::vector<Kind>& kinds);

}  // namespace bake
