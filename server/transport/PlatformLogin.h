#pragma once

#include "server/core/World.h"

namespace server {

// Logs a user of the publishing platform in, and gives the JSON document with her token and the server list.
std::string platformLogin(World& world, const std::string& platformUser);

}  // namespace server
