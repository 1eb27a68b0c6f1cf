#pragma once

#include <rapidjson/fwd.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// A value in a parsed JSON asset. Asking for what is absent, or of another type, gives the fallback.
class Json {
public:
    Json() = default;
    // A file of the package; one that is missing or broken (also one nested deeper than files::MostNesting) is
    // reported and gives an absent value.
    static Json load(const std::string& file);
    static Json parse(const std::string& text);

    // False for an absent value.
    explicit operator bool() const { return _value != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;

    Json operator[](const char* key) const;
    Json at(size_t index) const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string fallback = {}) const;
    // [x, y], or one number for both.
    Vec2 asVec2(Vec2 fallback = {0, 0}) const;
    Size asSize(Size fallback = {}) const;
    Color asColor(Color fallback = Color::White) const;

private:
    Json part(const rapidjson::Value& value) const;

    std::shared_ptr<const rapidjson::Value> _value;  // shares ownership of the whole document
};

}  // namespace eng
