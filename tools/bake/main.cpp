/*
 * Takes the two folders from the command line, bakes the first into the second with all kinds, and
 * prints a summary. The exit code is 1 when the report has errors or an exception reaches main.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "core/Baker.h"
#include "kinds/Kinds.h"

namespace {

// A terminal gets one line that counts up; a log gets a line for every quarter of a long bake.
void showProgress(std::size_t done, std::size_t total) {
    constexpr std::size_t LongBake = 40;
    constexpr std::size_t Steps = 4;
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\rBaking {}/{}{}", done, total, done == total ? "\n" : "");
    } else if (total >= LongBake && done * Steps / total != (done - 1) * Steps / total) {
        fmt::print("Baking {}/{}\n", done, total);
    }
    // The terminal's line has no newline until the end, and could wait in the buffer without this.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bake::Options options;
    CLI::App app("Bakes the asset sources into the game's package.", "kvbake");
    app.add_option("assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("package", options.package, "The folder to bake into")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        // The version is made from the bytes of the running program, so a build that differs has
        // another version.
        options.bakerVersion = bake::Hash(bake::readFile("/proc/self/exe"));
        options.onProgress = showProgress;
        const auto report = bake::bakePackage(options, bake::allKinds());
        for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        if (!report.errors.empty()) return 1;
        fmt::print("Assets: {} baked, {} unchanged, {} removed\n", report.baked, report.unchanged, report.removed);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
