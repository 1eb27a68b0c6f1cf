#pragma once

#include <string>

// Where the game's own login centre is. The application sets the host before the launch.
struct LoginCentre {
    static inline std::string host;

    // Without one, the player logs in through the platform.
    static bool isConfigured() { return !host.empty(); }
    static std::string url() { return "http://" + host + ":8081/DroviLogin/GameLoginCenter"; }
};
