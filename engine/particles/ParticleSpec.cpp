#include "engine/particles/ParticleSpec.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace eng {
namespace {

// The texts of a property list's dictionary, by key.
class Settings {
public:
    explicit Settings(pugi::xml_node dictionary) {
        for (const auto key : dictionary.children("key")) _texts[key.child_value()] = key.next_sibling().child_value();
    }

    std::string text(const char* key) const { return _texts.contains(key) ? _texts.at(key) : ""; }

    template <class Number>
    void read(const char* key, Number& value) const {
        std::istringstream(text(key)) >> value;
    }
    void read(const char* key, Varying& value) const { std::istringstream(text(key)) >> value.mean >> value.spread; }
    void read(const char* key, Color& value) const { value = Color::parse(text(key)).value_or(value); }

private:
    std::map<std::string, std::string> _texts;
};

ParticleSpec specOf(const Settings& settings) {
    ParticleSpec spec{.picture = settings.text("picture")};
    settings.read("startColour", spec.startColour);
    settings.read("endColour", spec.endColour);
    settings.read("duration", spec.duration);
    settings.read("burst", spec.burst);
    settings.read("rate", spec.rate);
    settings.read("x", spec.x);
    settings.read("y", spec.y);
    settings.read("width", spec.width);
    settings.read("height", spec.height);
    settings.read("gravity", spec.gravity);
    settings.read("drag", spec.drag);
    settings.read("opacity", spec.opacity);
    settings.read("fadeIn", spec.fadeIn);
    settings.read("life", spec.life);
    settings.read("radius", spec.radius);
    settings.read("angle", spec.angle);
    settings.read("speed", spec.speed);
    settings.read("outward", spec.outward);
    settings.read("sway", spec.sway);
    settings.read("size", spec.size);
    settings.read("grow", spec.grow);
    settings.read("turn", spec.turn);
    settings.read("spin", spec.spin);
    settings.read("align", spec.align);
    settings.read("additive", spec.additive);
    settings.read("attached", spec.attached);
    return spec;
}

}  // namespace

std::optional<ParticleSpec> ParticleSpec::load(const std::string& file) {
    static std::map<std::string, ParticleSpec> byPath;
    const std::string path = files::fullPath(file);
    if (const auto known = byPath.find(path); known != byPath.end()) return known->second;

    const auto text = files::read(file);
    if (!text) return std::nullopt;
    pugi::xml_document document;
    const bool parsed = xml::parse(document, *text);
    const ParticleSpec spec = specOf(Settings(document.child("plist").child("dict")));
    if (!parsed || spec.picture.empty()) {
        reportMissing(file, "not a particle file");
        return std::nullopt;
    }
    return byPath[path] = spec;
}

}  // namespace eng
