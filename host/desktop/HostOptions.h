#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// How the desktop host runs the game. The game itself has no options.
struct HostOptions {
    std::string dataDir;      // settings and saves
    std::string assets;       // the resource path, searched before the baked package
    std::string loginUrl;     // a platform login elsewhere, in place of the practice server
    std::string loginCentre;  // the host of the own-account login, in place of the platform's
    bool veteran = false;
    std::optional<uint32_t> seed;
};

// The options, or the exit code when the program has nothing more to do: help was shown, or what is wrong.
std::variant<HostOptions, int> parseHostOptions(int argc, char** argv, const std::string& description);
