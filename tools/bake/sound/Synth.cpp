/*
 * Turns rows of text into instruments and voices, and voices into samples. Notes are added into
 * one shared buffer, which grows as needed; echoes, the folding of a loop's tail and the scaling
 * to a fixed peak then work on the whole of it. The later steps rely on what the row readers have
 * already rejected, such as a sound without length.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "core/Text.h"

namespace bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoHertz = 5;
constexpr double LongestSound = 180;
constexpr float EffectPeak = 0.35f;
constexpr float MusicPeak = 0.22f;

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

double semitoneRatio(double semitones) { return std::exp2(semitones / 12); }

// "A4", "F#3", "Bb5"
double hertzOf(std::string_view note, const Location& where) {
    // The place of a letter in this string is its semitone above C. "Bb5" is 5 * 12 + 11 - 1 = 70,
    // 13 above concert A's 57, so 440 * 2^(13/12), about 932 Hz.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    const auto step = Scale.find(note.front());
    auto rest = note.substr(1);
    const int shift = rest.starts_with('#') - rest.starts_with('b');
    const auto octave = toInt(rest.substr(shift != 0));
    if (step == Scale.npos || !octave) throw Error(where, "\"{}\" is not a note", note);
    return 440 * semitoneRatio(*octave * 12 + int(step) + shift - ConcertA);
}

// "text:number"; the number is 1 when left out.
std::pair<std::string, double> withAmount(const std::string& written, const Location& where) {
    const auto colon = written.find(':');
    const auto amount = colon == written.npos ? 1.0 : toNumber(written.substr(colon + 1));
    if (!amount || *amount <= 0) throw Error(where, "\"{}\" needs a positive number after its colon", written);
    return {written.substr(0, colon), *amount};
}

// The attack rises in a straight line; the body falls from 1 towards the sustain level, with e^-3,
// about 5%, of the way left after the decay time. The tail is clamped to 1 until the note's length
// is over, then falls as a square: 0.25 halfway through the release.
double envelope(const Instrument& instrument, double time, double length) {
    const double rise = std::min(1.0, time / instrument.attack);
    const double body = std::lerp(instrument.sustain, 1.0, std::exp(-3 * time / instrument.decay));
    const double tail = std::clamp(1 - (time - length) / instrument.release, 0.0, 1.0);
    return rise * body * tail * tail;
}

void play(const Voice& voice, const Voice::Note& note, double offset, std::vector<float>& samples) {
    const Instrument& instrument = voice.instrument;
    const auto first = samplesIn(offset + note.start);
    const auto count = samplesIn(note.length + instrument.release);
    samples.resize(std::max(samples.size(), first + count));

    std::minstd_rand hiss(first + 1);
    double phase = 0, filtered = 0, smoothed = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = double(index) / SampleRate;
        const double bend = instrument.glide * std::min(1.0, time / note.length) +
                            instrument.vibrato * std::sin(Turn * VibratoHertz * time);
        const double hertz = note.hertz * semitoneRatio(bend);
        // The phase is summed up step by step because the pitch moves; computed from the time
        // alone it would jump with each bend.
        phase += Turn * hertz / SampleRate;

        // The share by which a one-pole low-pass filter moves to its input per sample. It reaches
        // 1, no filtering, at about 3509 Hz.
        const double openness = std::min(1.0, Turn * hertz / SampleRate);
        filtered += openness * (2.0 * hiss() / hiss.max() - 1 - filtered);
        smoothed += openness * (filtered - smoothed);
        double value = instrument.noise * smoothed / std::sqrt(openness);
        for (const auto& [ratio, level] : instrument.partials) {
            // A partial at or above 11025 Hz would fold back as a false lower tone.
            if (hertz * ratio < SampleRate / 2.0) value += level * std::sin(phase * ratio);
        }
        samples[first + index] += float(value * voice.volume * envelope(instrument, time, note.length));
    }
}

// A few faint repeats give the dry tones some room.
void addEchoes(std::vector<float>& samples) {
    constexpr std::pair<double, float> Echoes[] = {{0.043, 0.14f}, {0.097, 0.1f}, {0.181, 0.06f}};
    // Echoes are taken from this copy, or the later ones would repeat the earlier.
    const auto dry = samples;
    for (const auto& [delay, level] : Echoes) {
        const auto shift = samplesIn(delay);
        // The delays must ascend: a shorter one after a longer would cut off that echo's end.
        samples.resize(dry.size() + shift);
        for (std::size_t index = 0; index < dry.size(); ++index) samples[index + shift] += level * dry[index];
    }
}

// With a length of 100, sample 250 is added to sample 50. The length must not be 0, which
// Voice::read sees to.
void wrapAround(std::vector<float>& samples, std::size_t length) {
    for (auto index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void scaleToPeak(std::vector<float>& samples, float wanted) {
    // Keeps silence from being divided by zero.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= wanted / peak;
}

}  // namespace

Instrument Instrument::read(const Row& row) {
    constexpr double Shortest = 0.002;  // anything more sudden clicks
    // The floor also keeps the divisors in envelope() above zero.
    const auto time = [&](const char* column) { return std::max(row.number(column, 0), Shortest); };
    Instrument instrument{.noise = row.number("noise", 0),
                          .attack = time("attack"),
                          .decay = time("decay"),
                          .sustain = row.number("sustain", 0),
                          .release = time("release"),
                          .glide = row.number("glide", 0),
                          .vibrato = row.number("vibrato", 0)};
    for (const auto& written : split(row["partials"], ' ')) {
        const auto [ratio, level] = withAmount(written, row.where());
        if (!toNumber(ratio)) throw Error(row.where(), "a partial is written ratio:level, not \"{}\"", written);
        instrument.partials.push_back({*toNumber(ratio), level});
    }
    return instrument;
}

Voice Voice::read(const Row& row, Instrument instrument) {
    Voice voice{.instrument = std::move(instrument), .volume = row.number("volume", 1)};
    const double step = row.number("step");
    // Bars and line breaks only separate. With a step of 0.25, "C4+E4:2" starts two notes together
    // for 0.5 seconds; "-" adds no note, but its time passes.
    for (const auto& written : split(replaceAll(replaceAll(row.text("notes"), "|", " "), "\n", " "), ' ')) {
        const auto [chord, steps] = withAmount(written, row.where());
        for (const auto& note : split(chord, '+')) {
            if (note != "-") voice.notes.push_back({voice.length, steps * step, hertzOf(note, row.where())});
        }
        voice.length += steps * step;
    }
    if (samplesIn(std::max(voice.length, 0.0)) == 0 || voice.length > LongestSound) {
        throw Error(row.where(), "a sound cannot last {} seconds", voice.length);
    }
    return voice;
}

std::vector<float> synthesise(const std::vector<Voice>& voices, bool loops) {
    const double length = std::ranges::max(voices, {}, &Voice::length).length;
    std::vector<float> samples;
    for (const auto& voice : voices) {
        // Rounded to the nearest, so that tiny errors in the summed lengths cost no round. A voice
        // of 3 seconds in a loop of 8 plays 3 times, its last second landing on the loop's first.
        const long rounds = loops ? std::lround(length / voice.length) : 1;
        for (long round = 0; round < rounds; ++round) {
            for (const auto& note : voice.notes) play(voice, note, double(round) * voice.length, samples);
        }
    }
    addEchoes(samples);
    // After the echoes, so that they wrap too, and before the scaling, since both can raise the
    // peak.
    if (loops) wrapAround(samples, samplesIn(length));
    scaleToPeak(samples, loops ? MusicPeak : EffectPeak);
    return samples;
}

}  // namespace bake
