#include "ui/text/XMLParse.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "base/StrUtils.h"
#include "engine/armature/Armature.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/widgets/ImageView.h"

namespace {

constexpr const char* ArenaRulesFile = "scenes/quorvel_arena/roul.plist";
constexpr float UsualFontSize = 20;
enum EntryType { Words = 1, Picture = 2, Figure = 3 };

// The game's rules are all of 16 points.
constexpr eng::Range FontSizes{1, eng::TextBlock::LargestSize};

// The element that follows the key in a <dict>; an empty one when there is none.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (const pugi::xml_node name : dict.children("key")) {
        if (key == name.child_value()) return name.next_sibling();
    }
    return {};
}

// Every value of a <dict> by its key, found in one pass; the first of a key that stands twice.
std::unordered_map<std::string_view, pugi::xml_node> valuesOf(pugi::xml_node dict) {
    std::unordered_map<std::string_view, pugi::xml_node> values;
    for (const pugi::xml_node name : dict.children("key")) values.try_emplace(name.child_value(), name.next_sibling());
    return values;
}

eng::Color readColor(const char* text) {
    const std::vector<std::string> parts = StrUtils::split(text, ',');
    if (parts.size() < 3) return eng::Color::White;
    const auto channel = [&](int at) { return static_cast<uint8_t>(std::clamp(StrUtils::toInt(parts[at]), 0, 255)); };
    return {channel(0), channel(1), channel(2)};
}

float readFontSize(pugi::xml_text text) {
    const double size = text.as_double(UsualFontSize);
    if (FontSizes.contains(size)) return static_cast<float>(size);
    eng::reportMissing(ArenaRulesFile, "a number out of its range");
    return UsualFontSize;
}

std::optional<eng::RichText::Element> readEntry(pugi::xml_node entry) {
    const auto field = [&](const char* key) { return valueOf(entry, key).text(); };
    if (!field("type")) {
        eng::log("no type");
        return std::nullopt;
    }
    const int type = field("type").as_int();
    if (type == Words) {
        return eng::RichText::Element{
            field("context").as_string("NULL"),
            {.size = readFontSize(field("fontsize")), .color = readColor(field("textcolor").as_string())},
            field("font").as_string("Helvetica")};
    }
    if (type == Picture && field("picpath")) {
        return eng::RichText::Element{.node = eng::ImageView::create(field("picpath").as_string())};
    }
    if (type == Figure && field("actpath")) {
        const auto figure = eng::Armature::create(field("actpath").as_string(), field("armaturename").as_string());
        figure->play(0);
        return eng::RichText::Element{.node = figure};
    }
    return std::nullopt;
}

}  // namespace

eng::Ref<eng::RichText> XMLParse::createRichText(const std::string& key, DataSrc) {
    const auto rich = eng::RichText::create({100, 100});
    pugi::xml_document file;
    if (!eng::xml::parse(file, eng::files::read(ArenaRulesFile).value_or(""))) {
        eng::reportMissing(ArenaRulesFile, "not a property list");
    }
    const auto entries = valuesOf(valueOf(file.child("plist").child("dict"), key));
    std::vector<eng::RichText::Element> elements;
    for (int number = 1;; ++number) {
        const auto entry = entries.find(std::to_string(number));
        if (entry == entries.end() || !entry->second) break;
        if (auto element = readEntry(entry->second)) elements.push_back(std::move(*element));
    }
    rich->add(std::move(elements));
    return rich;
}
