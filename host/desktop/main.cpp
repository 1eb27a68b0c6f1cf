/*
 * Reads the options, launches the host and runs the frames; the host is held until the loop
 * returns.
 */
#include <cstdlib>

#include "engine/app/Director.h"
#include "host/desktop/Host.h"

int main(int argc, char** argv) {
    const auto options = parseHostOptions(argc, argv, "KV-GAME, in a window.");
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;

    const auto host = Host::launch(std::get<HostOptions>(options), eng::View::Mode::Window);
    if (!host) return EXIT_FAILURE;
    eng::director().runLoop();
    return EXIT_SUCCESS;
}
