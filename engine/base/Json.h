#pragma once

#include <rapidjson/fwd.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// Where a number read from an asset means something: a size, a scale, a rate, a life or a count. NaN lies in none.
struct Range {
    double least, most;

    bool contains(double value) const { return value >= least && value <= most; }
};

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

    // An int is held to the type's limits; a float that a number is too large for is out of range, as below.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    // A number within the range. One outside it gives the fallback and makes the file a broken asset, reported by
    // name; an absent value, or one of another type, just gives the fallback.
    int asIntIn(Range range, int fallback) const;
    float asFloatIn(Range range, float fallback) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string fallback = {}) const;
    // [x, y], or one number for both.
    Vec2 asVec2(Vec2 fallback = {0, 0}) const;
    Vec2 asVec2In(Range range, Vec2 fallback) const;
    Size asSize(Size fallback = {}) const;
    Color asColor(Color fallback = Color::White) const;

private:
    struct Source;

    static Json parse(const std::string& text, std::string file);
    Json part(const rapidjson::Value& value) const;
    // Nothing for what is no number, and also, with the file reported, for a number outside the range.
    std::optional<double> numberIn(Range range) const;

    std::shared_ptr<const rapidjson::Value> _value;  // shares ownership of the whole document
    const std::string* _file = nullptr;              // its name, owned with it; empty for text not from a file
};

}  // namespace eng
