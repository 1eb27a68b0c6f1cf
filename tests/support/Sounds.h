#pragma once

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "tests/support/TempDir.h"

// An asset package of two minutes-long sounds, "a.mp3" and "b.mp3", on a machine without a sound device.
class Sounds {
public:
    Sounds() {
        setenv("SDL_AUDIODRIVER", "none", 1);
        // A WAV file: mono, 8 bits, 4096 samples a second.
        const char header[] = "RIFF\x24\0\x08\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x10\0\0\0\x10\0\0\1\0\x08\0data\0\0\x08\0";
        const std::string wave = std::string(header, sizeof header - 1) + std::string(0x80000, '\x80');
        folder.write("a.mp3", wave);
        folder.write("b.mp3", wave);
        eng::files::setSearchPaths({folder.path()});
    }
    ~Sounds() { eng::audio::shutDown(); }

    TempDir folder;
};
