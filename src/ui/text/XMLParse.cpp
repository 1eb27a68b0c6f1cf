#include "ui/text/XMLParse.h"

#include <pugixml.hpp>

#include "base/StrUtils.h"
#include "engine/armature/Armature.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace {

constexpr const char* ArenaRulesFile = "scenes/quorvel_arena/roul.plist";
constexpr float UsualFontSize = 20;
enum EntryType { Words = 1, Picture = 2, Figure = 3 };

// The element that follows the key in a <dict>; an empty one when there is none.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (const pugi::xml_node name : dict.children("key")) {
        if (key == name.child_value()) return name.next_sibling();
    }
    return {};
}

eng::Color readColor(const char* text) {
    const std::vector<std::string> parts = StrUtils::split(text, ',');
    if (parts.size() < 3) return eng::Color::White;
    const auto channel = [&](int at) { return static_cast<uint8_t>(std::clamp(StrUtils::toInt(parts[at]), 0, 255)); };
    return {channel(0), channel(1), channel(2)};
}

void addEntry(eng::RichText& rich, pugi::xml_node entry) {
    const auto field = [&](const char* key) { return valueOf(entry, key).text(); };
    if (!field("type")) return eng::log("no type");
    const int type = field("type").as_int();
    if (type == Words) {
        rich.addText(
            field("context").as_string("NULL"),
            {.size = field("fontsize").as_float(UsualFontSize), .color = readColor(field("textcolor").as_string())},
            field("font").as_string("Helvetica"));
    } else if (type == Picture && field("picpath")) {
        rich.addImage(field("picpath").as_string());
    } else if (type == Figure && field("actpath")) {
        const auto figure = eng::Armature::create(field("actpath").as_string(), field("armaturename").as_string());
        figure->play(0);
        rich.addNode(figure);
    }
}

}  // namespace

eng::Ref<eng::RichText> XMLParse::createRichText(const std::string& key, DataSrc) {
    const auto rich = eng::RichText::create({100, 100});
    pugi::xml_document file;
    if (!eng::xml::parse(file, eng::files::read(ArenaRulesFile).value_or(""))) {
        eng::reportMissing(ArenaRulesFile, "not a property list");
    }
    const pugi::xml_node entries = valueOf(file.child("plist").child("dict"), key);
    for (int number = 1; const pugi::xml_node entry = valueOf(entries, std::to_string(number)); ++number) {
        addEntry(*rich, entry);
    }
    return rich;
}
