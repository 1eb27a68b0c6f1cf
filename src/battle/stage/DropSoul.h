#pragma once

#include "engine/particles/ParticleSpec.h"
#include "engine/scene/Sprite.h"

// The soul that a fallen enemy leaves. It counts down from three, and is lost unless it is tapped in time.
class DropSoul : public eng::Node {
public:
    // What souls are made of, read before the fight.
    struct Art {
        static Art load();

        std::vector<eng::ParticleSpec> particles;
        eng::Picture flame;
        eng::Picture hint;
        std::vector<eng::Picture> countdown;  // 1, 2, 3
        std::vector<eng::Picture> held;       // the particles'
    };

    // `onGone` is told whether it was tapped.
    DropSoul(const Art& art, std::function<void(bool tapped)> onGone);

private:
    void GetParticleTime();
    void vanish(bool tapped);

    std::vector<eng::Picture> _digits;  // those yet to be shown, the present one last
    eng::Sprite* _countdown;
    std::function<void(bool)> _onGone;
};
