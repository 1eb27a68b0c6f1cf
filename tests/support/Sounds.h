#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "tests/support/TempDir.h"

// An asset package of two minutes-long sounds, "a.mp3" and "b.mp3", on a machine without a sound device.
class Sounds {
public:
    Sounds() {
        setenv("SDL_AUDIODRIVER", "none", 1);
        const std::string wave = waveFile(8192, 1, 0x100000);
        folder.write("a.mp3", wave);
        folder.write("b.mp3", wave);
        eng::files::setSearchPaths({folder.path()});
    }
    ~Sounds() { eng::audio::shutDown(); }

    // A WAV file of 8-bit samples, silent.
    static std::string waveFile(uint32_t rate, uint16_t channels, uint32_t bytes) {
        const auto number = [](uint32_t value, int count) {
            std::string out;
            for (int i = 0; i < count; ++i) out += static_cast<char>(value >> 8 * i);
            return out;
        };
        constexpr uint32_t HeaderBytes = 36, Pcm = 1, Bits = 8;
        return "RIFF" + number(HeaderBytes + bytes, 4) + "WAVEfmt " + number(16, 4) + number(Pcm, 2) +
               number(channels, 2) + number(rate, 4) + number(rate * channels, 4) + number(channels, 2) +
               number(Bits, 2) + "data" + number(bytes, 4) + std::string(bytes, '\x80');
    }

    // An Ogg Vorbis file of mono silence, as the package's sounds are, in a stream of its own.
    std::string oggFile(int rate, int frames) const {
        const auto path = folder.path() / "encoded.ogg";
        SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
        // The encoder takes stack in proportion to what it is given at once.
        constexpr int Chunk = 4096;
        const std::vector<float> silence(Chunk);
        for (int done = 0; done < frames; done += Chunk)
            sf_write_float(file, silence.data(), std::min(Chunk, frames - done));
        sf_close(file);
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    TempDir folder;
};
