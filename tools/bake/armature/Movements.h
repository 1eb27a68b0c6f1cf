#pragma once

#include <string>

#include "armature/Skeleton.h"

namespace bake {

// The "movements" and "ambient" members of an armature file, as JSON text.
std::string movementsJson(const Rig& rig, const Skeleton& skeleton);

}  // namespace bake
