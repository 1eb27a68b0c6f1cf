#pragma once

#include <string>

// Where the game's own login centre is. The application sets the host before the launch.
struct LoginCentre {
    static inline std::string host;
    // Whether the player logs in with an account of the centre rather than through the platform. Either way the
    // profile changes the account's name and password at the centre, when there is one.
    static inline bool ownAccountLogin = false;

    static bool isConfigured() { return !host.empty(); }
    static std::string url() { return "http://" + host + ":8081/DroviLogin/GameLoginCenter"; }
};
