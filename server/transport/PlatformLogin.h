#pragma once

#include "server/core/World.h"

namespace server {

// Logs a user of the publishing platform in, and gives the JSON document with her token and the server list. Nothing
// when the account holds a text that is no UTF-8.
std::optional<std::string> platformLogin(World& world, const std::string& platformUser);

}  // namespace server
