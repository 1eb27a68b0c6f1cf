#pragma once

#include <vector>

#include "core/Plan.h"

namespace bake {

// Copies what lies under any "files" folder, and the game's font.
void planCopies(Plan& plan);

// Every kind of source that the baker knows.
inline std::vector<Kind> allKinds() {
    return {
        planCopies,
    };
}

}  // namespace bake
