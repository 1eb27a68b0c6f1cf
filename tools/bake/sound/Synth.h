#pragma once

#include <string>
#include <vector>

#include "core/Table.h"

namespace bake {

constexpr int SampleRate = 22050;

// How a note sounds: a row of "instruments.csv". Times are seconds.
struct Instrument {
    struct Partial {
        double ratio;
        double level;
    };

    std::vector<Partial> partials;
    double noise = 0;  // level of a hiss that is filtered at the note's pitch
    double attack = 0;
    double decay = 0;  // time to fall most of the way to `sustain`
    double sustain = 0;
    double release = 0;
    double glide = 0;  // semitones over the note's length
    double vibrato = 0;

    static Instrument read(const Row& row);
};

// One instrument's part in a sound: a row of "sounds.csv".
struct Voice {
    struct Note {
        double start;
        double length;
        double hertz;
    };

    Instrument instrument;
    std::vector<Note> notes;
    double length = 0;
    double volume = 1;

    static Voice read(const Row& row, Instrument instrument);
};

// Plays the voices together. In a loop, shorter voices repeat and what rings past the end sounds at the start.
std::vector<float> synthesise(const std::vector<Voice>& voices, bool loops);

std::string encodeOgg(const std::vector<float>& samples);

}  // namespace bake
