/*
 * Reads the rig files once and shows each skin its rig with includes, defaults and conditions
 * worked in. The library owns the parsed documents; a rig holds pointers to those it uses and a
 * skin row completed by defaults. A value pairs a piece of JSON with that skin, whose cells fill
 * in its texts. Library and rig must therefore outlive the values taken from them.
 */
#include "armature/Rig.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <ranges>

#include "armature/Skin.h"
#include "core/Text.h"

namespace bake {

double parseNumber(std::string_view text, const Location& where) {
    const auto number = toNumber(text);
    if (!number) throw Error(where, "the rig has \"{}\" where a number belongs", text);
    return *number;
}

RigValue RigValue::operator[](const char* key) const {
    // A missing key gives an empty value, not an error, so lookups can be chained and checked once
    // at the end.
    if (!_value || !_value->IsObject()) return {nullptr, *_skin};
    const auto member = _value->FindMember(key);
    return {member == _value->MemberEnd() ? nullptr : &member->value, *_skin};
}

std::vector<RigValue> RigValue::items() const {
    std::vector<RigValue> items;
    if (!_value || !_value->IsArray()) return items;
    for (const auto& item : _value->GetArray()) items.emplace_back(&item, *_skin);
    return items;
}

std::vector<std::pair<std::string, RigValue>> RigValue::members() const {
    std::vector<std::pair<std::string, RigValue>> members;
    if (!_value || !_value->IsObject()) return members;
    for (const auto& member : _value->GetObject()) {
        members.emplace_back(member.name.GetString(), RigValue(&member.value, *_skin));
    }
    return members;
}

std::string RigValue::text() const {
    if (!_value) return {};
    // Only strings are filled in from the skin. Lists and objects are refused below, and so is a
    // JSON null.
    if (_value->IsString()) return fillIn(_value->GetString(), *_skin);
    if (_value->IsBool()) return _value->GetBool() ? "yes" : "no";
    if (_value->IsNumber()) return fmt::format("{}", _value->GetDouble());
    throw Error(_skin->where(), "the rig has a list or an object where a text belongs");
}

// Goes through text(), so a number may also be written as a string that the skin fills in. The
// fallback serves only when the value is missing.
double RigValue::number(double fallback) const { return _value ? parseNumber(text(), _skin->where()) : fallback; }

std::vector<double> RigValue::numbers(std::size_t count) const {
    // A missing value counts as zeros, but one that is there must have exactly the right count: "3
    // 4" passes for 2 and fails for 3.
    if (!_value) return std::vector(count, 0.0);
    std::vector<double> numbers;
    for (const auto& word : split(text(), ' ')) numbers.push_back(parseNumber(word, _skin->where()));
    if (numbers.size() != count) throw Error(_skin->where(), "the rig's \"{}\" is not {} numbers", text(), count);
    return numbers;
}

RigLibrary::RigLibrary(const Sources& sources) {
    for (const auto& file : sources.endingWith(".rig.json")) {
        // Two endings come off: "hero.rig.json" becomes "hero.rig", then "hero". The folder is not
        // part of the name, so equal file names in two folders clash.
        const auto [entry, isNew] = _rigs.try_emplace(file.stem().stem().string());
        if (!isNew) throw Error({file}, "there is a rig \"{}\" already", entry->first);
        const auto text = readFile(file);
        auto& rig = entry->second;
        // Parsed inside the map entry, which never moves, so rigs can keep pointers to the
        // document.
        if (rig.Parse<rapidjson::kParseCommentsFlag>(text.c_str()).HasParseError()) {
            throw Error({file, lineAt(text, rig.GetErrorOffset())}, "{}", GetParseError_En(rig.GetParseError()));
        }
    }
}

const rapidjson::Value& RigLibrary::find(const std::string& name, const Location& where) const {
    const auto found = _rigs.find(name);
    if (found == _rigs.end()) throw Error(where, "there is no rig \"{}\"", name);
    return found->second;
}

Rig::Rig(const RigLibrary& library, Row row) : _skin(std::move(row)) { add(library, _skin.text("rig", ""), 0); }

void Rig::add(const RigLibrary& library, const std::string& name, int depth) {
    constexpr int DeepestInclude = 8;
    // The skin's own rig is at depth 0, so eight levels of includes pass and the ninth is refused.
    // This is what stops a circle.
    if (depth > DeepestInclude) throw Error(where(), "the rig \"{}\" includes itself", name);
    const auto& file = library.find(name, where());
    const RigValue rig(&file, _skin);
    for (const auto& [column, value] : rig["defaults"].members()) {
        // A cell of the row wins over any default, and the first default to set a column keeps it.
        // Since the skin is updated at once, a later default can build on an earlier one.
        if (!_skin.has(column)) _skin = _skin.with(column, value.text());
    }
    // Includes come after this file's defaults, so its own defaults win, but before its place in
    // _files, so an included file stands ahead of the one that includes it.
    for (const auto& included : rig["include"].items()) add(library, included.text(), depth + 1);
    _files.push_back(&file);
}

RigValue Rig::operator[](const char* key) const {
    // Read from the back, so a rig overrides what it includes, and a later include overrides an
    // earlier one.
    for (const auto* file : _files | std::views::reverse) {
        if (const auto value = RigValue(file, _skin)[key]) return value;
    }
    return {nullptr, _skin};
}

std::vector<RigValue> Rig::all(const char* key) const {
    std::vector<RigValue> items;
    // Here the files are joined, not overridden: items of included files come first, then the
    // rig's own. An item without "when" is always taken.
    for (const auto* file : _files) {
        std::ranges::copy_if(RigValue(file, _skin)[key].items(), std::back_inserter(items),
                             [this](const RigValue& item) { return meets(item["when"].text()); });
    }
    return items;
}

// "style bow gun": the skin's style is one of these. "icon": the skin has an icon.
bool Rig::meets(const std::string& condition) const {
    const auto words = split(condition, ' ');
    if (words.empty()) return true;
    if (words.size() == 1) return _skin.has(words[0]);
    // The first word is the column, so the search starts after it. With "style bow gun" a skin
    // whose style is "gun" passes and one with "sword" does not.
    return std::find(words.begin() + 1, words.end(), _skin[words[0]]) != words.end();
}

}  // namespace bake
