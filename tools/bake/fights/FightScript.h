#pragma once

#include <string>

#include "core/Error.h"

namespace bake {

// A story fight, compiled from its script. The format is in docs/assets/fights.md.
struct FightScript {
    static FightScript read(const fs::path& source);

    std::string file;    // its name in the package
    std::string record;  // the bytes
};

}  // namespace bake
