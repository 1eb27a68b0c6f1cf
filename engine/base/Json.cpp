/*
 * Parses JSON text into one shared document and hands out small views of the values inside it. A
 * view taken by key, index or listing shares ownership of the whole document, so it may outlive
 * the Json it came from. Lookups test the type first and give an absent value on a mismatch, so a
 * chain of them needs no checks between its links. Numbers read with a range pass through
 * numberIn(), which reports the file when one falls outside.
 */
#include "engine/base/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <limits>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {

// The document and the file's name live in one object, so both pointers that a Json keeps stay
// valid for as long as it holds its share.
struct Json::Source {
    rapidjson::Document document;
    std::string file;
};

namespace {

constexpr Range AnyFloat{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

using rapidjson::SizeType;

// Builds a document from the reader's events, and stops at an object or an array deeper than files::MostNesting.
struct DepthBound {
    rapidjson::Document& document;
    unsigned depth = 0;

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool Int(int value) { return document.Int(value); }
    bool Uint(unsigned value) { return document.Uint(value); }
    bool Int64(int64_t value) { return document.Int64(value); }
    bool Uint64(uint64_t value) { return document.Uint64(value); }
    bool Double(double value) { return document.Double(value); }
    bool RawNumber(const char* text, SizeType length, bool copy) { return document.RawNumber(text, length, copy); }
    bool String(const char* text, SizeType length, bool copy) { return document.String(text, length, copy); }
    bool Key(const char* text, SizeType length, bool copy) { return document.Key(text, length, copy); }
    // Counted before the test, so a depth of exactly MostNesting still passes. Returning false
    // makes the reader stop with an error; the count is not wound back, as a bound serves a single
    // parse.
    bool StartObject() { return ++depth <= files::MostNesting && document.StartObject(); }
    bool EndObject(SizeType members) { return --depth, document.EndObject(members); }
    bool StartArray() { return ++depth <= files::MostNesting && document.StartArray(); }
    bool EndArray(SizeType items) { return --depth, document.EndArray(items); }
};

}  // namespace

Json Json::load(const std::string& file) {
    const auto text = files::read(file);
    if (!text) return {};
    Json json = parse(*text, file);
    if (!json) reportMissing(file, "not JSON, or nested too deep");
    return json;
}

Json Json::parse(const std::string& text) { return parse(text, {}); }

Json Json::parse(const std::string& text, std::string file) {
    auto source = std::make_shared<Source>(rapidjson::Document(), std::move(file));
    // Iterative, so that the parse itself takes no stack for the depth.
    bool parsed = false;
    // Populate() takes over the finished root only if this returns true, and it returns the
    // document rather than the outcome, which is why the flag is kept outside.
    const auto read = [&](rapidjson::Document& target) {
        DepthBound bound{target};
        rapidjson::StringStream stream(text.c_str());
        // This parse copies strings into the document, so the text need not outlive the call.
        parsed = !rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, bound).IsError();
        return parsed;
    };
    source->document.Populate(read);
    Json json;
    if (!parsed) return json;
    json._file = &source->file;
    // Owns a share of the Source but points at the document, which is itself the root value. A
    // file whose root is a JSON null therefore still counts as present: only the pointer is
    // tested.
    json._value = {source, &source->document};
    return json;
}

Json Json::part(const rapidjson::Value& value) const {
    Json json;
    json._value = {_value, &value};
    json._file = _file;
    return json;
}

bool Json::isObject() const { return _value && _value->IsObject(); }
bool Json::isArray() const { return _value && _value->IsArray(); }
bool Json::isString() const { return _value && _value->IsString(); }
bool Json::isNumber() const { return _value && _value->IsNumber(); }

Json Json::operator[](const char* key) const {
    if (!isObject()) return {};
    const auto member = _value->FindMember(key);
    return member == _value->MemberEnd() ? Json() : part(member->value);
}

Json Json::at(size_t index) const {
    // The index is compared with the size before it is narrowed, so a huge one cannot wrap round
    // to a valid item.
    return isArray() && index < _value->Size() ? part((*_value)[static_cast<rapidjson::SizeType>(index)]) : Json();
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (!isArray()) return result;
    for (const auto& item : _value->GetArray()) result.push_back(part(item));
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (!isObject()) return result;
    for (const auto& member : _value->GetObject()) result.emplace_back(member.name.GetString(), part(member.value));
    return result;
}

int Json::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because casting one beyond the limits of int is undefined: 3e9
    // gives 2147483647. A fraction is cut, so 2.9 gives 2.
    return isNumber() ? static_cast<int>(std::clamp<double>(_value->GetDouble(), Limits::min(), Limits::max()))
                      : fallback;
}

float Json::asFloat(float fallback) const { return asFloatIn(AnyFloat, fallback); }

std::optional<double> Json::numberIn(Range range) const {
    if (!isNumber()) return std::nullopt;
    if (range.contains(_value->GetDouble())) return _value->GetDouble();
    // _file is set wherever _value is, so it is not null once isNumber() has held.
    if (!_file->empty()) reportMissing(*_file, "a number out of its range");
    return std::nullopt;
}

int Json::asIntIn(Range range, int fallback) const {
    const auto number = numberIn(range);
    // The range is tested before the fraction is cut: within 0 to 10, 9.7 gives 9 but 10.5 gives
    // the fallback. Nothing is clamped here, so the range itself must lie within the limits of
    // int.
    return number ? static_cast<int>(*number) : fallback;
}

float Json::asFloatIn(Range range, float fallback) const {
    // Within a float's own range, so that the conversion is defined.
    range = {std::max(range.least, AnyFloat.least), std::min(range.most, AnyFloat.most)};
    const auto number = numberIn(range);
    return number ? static_cast<float>(*number) : fallback;
}

bool Json::asBool(bool fallback) const { return _value && _value->IsBool() ? _value->GetBool() : fallback; }

std::string Json::asString(std::string fallback) const { return isString() ? _value->GetString() : fallback; }

Vec2 Json::asVec2(Vec2 fallback) const { return asVec2In(AnyFloat, fallback); }

Vec2 Json::asVec2In(Range range, Vec2 fallback) const {
    if (isNumber()) return Vec2(asFloatIn(range, fallback.x));
    // Each axis falls back on its own: [5] with a fallback of (1, 2) gives (5, 2). For a value
    // that is no array both lookups are absent, which gives the whole fallback.
    return {at(0).asFloatIn(range, fallback.x), at(1).asFloatIn(range, fallback.y)};
}

Size Json::asSize(Size fallback) const {
    const Vec2 size = asVec2(fallback.vec());
    return {size.x, size.y};
}

Color Json::asColor(Color fallback) const { return Color::parse(asString()).value_or(fallback); }

}  // namespace eng
