#pragma once

#include <optional>

#include "server/model/Role.h"

// All roles of the world: players and bots alike.
namespace server {

std::vector<Role> allRoles(World& world);
// The weakest first. They are the same in every world.
std::vector<Role> bots(World& world);
std::optional<Role> findRole(World& world, const std::string& id);
std::optional<Role> findRoleByName(World& world, const std::string& name);

// An empty role with a new id and no name yet.
Role addRole(World& world);
// For a role or a guild: 2 to 16 characters, none of them a control character, and no blank at either end.
bool isFitName(const std::string& name);
// Refuses the request and gives false when the name is unfit or taken.
bool rename(Role& role, const std::string& name);
// A name that no role has.
std::string freeName(World& world, std::mt19937& random);

// Fills a new world with its bots.
void addBots(World& world);

}  // namespace server
