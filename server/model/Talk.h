#pragma once

#include "server/core/Feature.h"

// What chat and whispers share.
namespace server {

// Reads a player's words; when they are empty or too long, refuses the request.
std::string readWords(Call& call);
// Something that a bot might say back.
std::string botAnswer(World& world);
// The time that is shown beside a line.
std::string lineTime();

}  // namespace server
