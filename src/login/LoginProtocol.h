#pragma once

#include <rapidjson/fwd.h>

#include <optional>

#include "base/ReadBuffer.h"
#include "data/RoleInfo.h"

// What the platform's login URL says.
struct PlatformLogin {
    struct Tokens {
        std::string access, refresh;
    };

    Account account;
    std::optional<Tokens> tokens;
};

// The account as the document leaves it: unchanged when the document refuses the login. Nothing when a key is missing
// or of the wrong type, or when no server is named.
std::optional<PlatformLogin> readPlatformLogin(const rapidjson::Value& document, const Account& account);

// The login centre's reply to a login, into the account. One that ends early changes nothing.
void readCentreLogin(ReadBuffer& body, RoleInfo& account);

// The game server's reply to a login: whether the account has a role there, which is then read into the player state.
bool readGameLogin(ReadBuffer& body);
