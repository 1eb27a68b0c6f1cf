#pragma once

#include "server/model/Role.h"

namespace server {

// Gives an empty role what a new player starts with, and lets every feature add to it.
void setUpNewRole(Role& role);
// Makes it a well-advanced role instead, with every feature open and the tutorial behind it.
void setUpVeteran(Role& role);

}  // namespace server
