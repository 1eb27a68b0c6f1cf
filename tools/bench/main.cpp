/*
 * Reads the command line and runs one of two benchmarks, the sprites or the game's table; the exit
 * code tells whether it could be measured.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bench/GameBench.h"
#include "tools/bench/SpriteBench.h"

namespace {

int printSprites(int count) {
    const auto figures = bench::measureSprites(count);
    if (!figures) return EXIT_FAILURE;
    // The bare number goes to standard output, for a script to read, and the sentence for people
    // to standard error.
    fmt::print("{:.3f}\n", figures->engineMs);
    fmt::print(stderr, "{} sprites in {} draw call(s): {:.3f} ms a frame, {:.2f} times a bare GL loop's {:.3f} ms\n",
               count, figures->drawCalls, figures->engineMs, figures->engineMs / figures->bareMs, figures->bareMs);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the engine and the game, without a window.");
    app.require_subcommand(1);
    int count = 0;
    app.add_subcommand("sprites", "Mean milliseconds per frame of N turning sprites")
        ->add_option("N", count)
        ->required()
        ->check(CLI::Range(1, 1'000'000));
    std::string filter;
    int rounds = 50;
    CLI::App* game = app.add_subcommand("game", "A table of the game's own figures");
    game->add_option("NAME", filter, "Only the screens with this in their name");
    game->add_option("--rounds", rounds, "Rounds of every screen of the hub, after the table")
        ->capture_default_str()
        ->check(CLI::Range(0, 10'000));
    CLI11_PARSE(app, argc, argv);
    // The parser insists on one subcommand, so whatever is not the game is the sprites, and the
    // count has been set by then.
    if (*game) return bench::printGameTable(filter, rounds) ? EXIT_SUCCESS : EXIT_FAILURE;
    return printSprites(count);
}
