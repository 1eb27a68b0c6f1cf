#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/Table.h"

namespace bake {

// A value in a rig file, read for one skin: "${column}" in its texts stands for the skin's cell.
class RigValue {
public:
    RigValue(const rapidjson::Value* value, const Row& skin) : _value(value), _skin(&skin) {}

    explicit operator bool() const { return _value != nullptr; }
    RigValue operator[](const char* key) const;
    std::vector<RigValue> items() const;
    std::vector<std::pair<std::string, RigValue>> members() const;

    // Numbers and flags read as text too; an absent value is empty.
    std::string text() const;
    double number(double fallback = 0) const;
    bool flag() const { return text() == "yes"; }
    // Exactly that many numbers, written "110 290"; zeros when absent.
    std::vector<double> numbers(std::size_t count) const;

private:
    const rapidjson::Value* _value;
    const Row* _skin;
};

// The "*.rig.json" files, by name.
class RigLibrary {
public:
    explicit RigLibrary(const Sources& sources);

    const rapidjson::Value& find(const std::string& name, const Location& where) const;

private:
    std::map<std::string, rapidjson::Document> _rigs;
};

// The rig that a row names, with all that it includes, and the row completed by their defaults.
class Rig {
public:
    Rig(const RigLibrary& library, Row row);
    Rig(const Rig&) = delete;

    const Row& skin() const { return _skin; }
    const Location& where() const { return _skin.where(); }

    // The rig's own value, or else that of the last included rig that has one.
    RigValue operator[](const char* key) const;
    // The items of that list in all the rigs, included ones first, but for those whose "when" the skin does not meet.
    std::vector<RigValue> all(const char* key) const;

private:
    void add(const RigLibrary& library, const std::string& name, int depth);
    bool meets(const std::string& condition) const;

    Row _skin;
    std::vector<const rapidjson::Value*> _files;
};

double parseNumber(std::string_view text, const Location& where);

}  // namespace bake
