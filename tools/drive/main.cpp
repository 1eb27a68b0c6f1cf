/*
 * Launches the game and answers standard input line by line until it ends. Options that already
 * decide the exit code return it before anything is launched.
 */
#include <cstdlib>
#include <iostream>

#include "tools/drive/Commands.h"

int main(int argc, char** argv) {
    const auto options =
        parseHostOptions(argc, argv, "KV-GAME without a window: a command on each line in, a line of JSON out.");
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;

    const auto driver = drive::Driver::launch(std::get<HostOptions>(options));
    if (!driver) return EXIT_FAILURE;
    // endl flushes each answer, so a program reading through a pipe gets it at once.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::execute(*driver, line) << std::endl;
    return EXIT_SUCCESS;
}
