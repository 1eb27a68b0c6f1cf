#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

// A value that differs from particle to particle, by at most `spread` either way.
struct Varying {
    float mean = 0;
    float spread = 0;
};

// What a particle file says. The settings are described in docs/assets/particles.md.
struct ParticleSpec {
    static constexpr float Forever = std::numeric_limits<float>::infinity();
    // That one system shows at once.
    static constexpr int MostParticles = 1000;

    std::string picture;
    Color startColour, endColour;
    float duration = Forever;
    float burst = 0, rate = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float gravity = 0, drag = 0;
    float opacity = 1, fadeIn = 0;
    Varying life{1}, radius, angle, speed, outward, sway, size{16}, grow{1}, turn, spin;
    bool align = false, additive = false, attached = false;

    // A file is read once. One that is missing or broken is reported; so is one with a number outside the range in
    // which it means something, which keeps its usual value.
    static std::optional<ParticleSpec> load(const std::string& file);
};

}  // namespace eng
