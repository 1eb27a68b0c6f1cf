/*
 * Turns a property list into a ParticleSpec and keeps each success for later calls. Settings
 * gathers the dictionary's texts, specOf() lays them over the defaults, and load() then refuses
 * the file or accepts it with a report. The readers note a bad number inside Settings, so
 * outOfRange() tells something only after specOf() has run.
 */
#include "engine/particles/ParticleSpec.h"

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace eng {
namespace {

// What the numbers of a particle file can mean, with room to spare over the game's own: lives of 0.1 to 8 s, bursts
// of 90, 420 particles a second, sizes of 3 to 130 points growing 14 times, emitters 1,100 points wide.
constexpr Range Seconds{0, 3600}, Lives{0, 60}, Counts{0, ParticleSpec::MostParticles}, Rates{0, 10'000},
    Lengths{-100'000, 100'000}, Sizes{0, 2000}, Factors{0, 100}, Shares{0, 1}, Degrees{-3600, 3600};

// The texts of a property list's dictionary, by key. A number outside its range leaves the setting as it was and
// makes the file broken.
class Settings {
public:
    explicit Settings(pugi::xml_node dictionary) {
        // A value is the node right after its key, so the two must alternate. A key given twice
        // keeps the later text.
        for (const auto key : dictionary.children("key")) _texts[key.child_value()] = key.next_sibling().child_value();
    }

    std::string text(const char* key) const { return _texts.contains(key) ? _texts.at(key) : ""; }
    bool outOfRange() const { return _outOfRange; }

    // Expects 0 or 1, as the stream is not set to read words.
    void read(const char* key, bool& value) const { std::istringstream(text(key)) >> value; }
    void read(const char* key, float& value, Range range) {
        // Borrows the checks of the Varying reader. A spread in the text counts in the range test
        // and is then dropped.
        Varying varying{value};
        read(key, varying, range);
        value = varying.mean;
    }
    // Every value that a particle may pick lies in the range.
    void read(const char* key, Varying& value, Range range) {
        if (!_texts.contains(key)) return;
        std::istringstream words(text(key));
        double mean = NAN, spread = 0;
        // Takes a mean and an optional spread. The last eof() accepts blanks after a lone mean,
        // while "5, 2" stops at the comma and fails.
        const bool read = (words >> mean) && (words.eof() || words >> spread || words.eof());
        spread = std::abs(spread);
        // Both ends are tested: 0.9 with a spread of 0.2 reaches 1.1, outside Shares, so the
        // setting is left alone.
        if (!read || !range.contains(mean - spread) || !range.contains(mean + spread)) {
            _outOfRange = true;
            return;
        }
        value = {static_cast<float>(mean), static_cast<float>(spread)};
    }
    // Text that is no colour keeps the present value and, unlike a bad number, does not mark the
    // file.
    void read(const char* key, Color& value) const { value = Color::parse(text(key)).value_or(value); }

private:
    std::map<std::string, std::string> _texts;
    bool _outOfRange = false;
};

ParticleSpec specOf(Settings& settings) {
    ParticleSpec spec{.picture = settings.text("picture")};
    settings.read("startColour", spec.startColour);
    settings.read("endColour", spec.endColour);
    settings.read("duration", spec.duration, Seconds);
    settings.read("burst", spec.burst, Counts);
    settings.read("rate", spec.rate, Rates);
    settings.read("x", spec.x, Lengths);
    settings.read("y", spec.y, Lengths);
    settings.read("width", spec.width, Lengths);
    settings.read("height", spec.height, Lengths);
    settings.read("gravity", spec.gravity, Lengths);
    settings.read("drag", spec.drag, Factors);
    settings.read("opacity", spec.opacity, Shares);
    settings.read("fadeIn", spec.fadeIn, Shares);
    settings.read("life", spec.life, Lives);
    settings.read("radius", spec.radius, Lengths);
    settings.read("angle", spec.angle, Degrees);
    settings.read("speed", spec.speed, Lengths);
    settings.read("outward", spec.outward, Lengths);
    settings.read("sway", spec.sway, Lengths);
    settings.read("size", spec.size, Sizes);
    settings.read("grow", spec.grow, Factors);
    settings.read("turn", spec.turn, Degrees);
    settings.read("spin", spec.spin, Degrees);
    settings.read("align", spec.align);
    settings.read("additive", spec.additive);
    settings.read("attached", spec.attached);
    return spec;
}

}  // namespace

std::optional<ParticleSpec> ParticleSpec::load(const std::string& file) {
    static std::map<std::string, ParticleSpec> byPath;
    const std::string path = files::fullPath(file);
    // Only a spec that loaded is found here; a file that was refused is read again on the next
    // call.
    if (const auto known = byPath.find(path); known != byPath.end()) return known->second;

    const auto text = files::read(file);
    if (!text) return std::nullopt;
    pugi::xml_document document;
    const bool parsed = xml::parse(document, *text);
    Settings settings(document.child("plist").child("dict"));
    // Runs even after a failed parse: the document is then empty and its null nodes yield no
    // settings. The test below refuses it.
    const ParticleSpec spec = specOf(settings);
    if (!parsed || spec.picture.empty()) {
        reportMissing(file, "not a particle file");
        return std::nullopt;
    }
    // A bad number does not refuse the file: the spec keeps its default for that setting and is
    // stored like any other.
    if (settings.outOfRange()) reportMissing(file, "a number out of its range");
    return byPath[path] = spec;
}

}  // namespace eng
