#pragma once

#include <optional>

namespace bench {

struct SpriteFigures {
    double engineMs;  // mean per frame, the GPU's work included
    double bareMs;    // the same quads from a loop that calls OpenGL itself
    int drawCalls;
};

// Nothing, with the reason in the log, when there is no OpenGL ES 2.
std::optional<SpriteFigures> measureSprites(int count);

}  // namespace bench
