#include "engine/base/Json.h"

#include <rapidjson/document.h>

#include <limits>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {

Json Json::load(const std::string& file) {
    const auto text = files::read(file);
    if (!text) return {};
    Json json = parse(*text);
    if (!json) reportMissing(file, "not JSON");
    return json;
}

Json Json::parse(const std::string& text) {
    auto document = std::make_shared<rapidjson::Document>();
    document->Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    Json json;
    if (!document->HasParseError()) json._value = std::move(document);
    return json;
}

Json Json::part(const rapidjson::Value& value) const {
    Json json;
    json._value = {_value, &value};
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
    return isNumber() ? static_cast<int>(std::clamp<double>(_value->GetDouble(), Limits::min(), Limits::max()))
                      : fallback;
}

float Json::asFloat(float fallback) const { return isNumber() ? static_cast<float>(_value->GetDouble()) : fallback; }

bool Json::asBool(bool fallback) const { return _value && _value->IsBool() ? _value->GetBool() : fallback; }

std::string Json::asString(std::string fallback) const { return isString() ? _value->GetString() : fallback; }

Vec2 Json::asVec2(Vec2 fallback) const {
    if (isNumber()) return Vec2(asFloat());
    return {at(0).asFloat(fallback.x), at(1).asFloat(fallback.y)};
}

Size Json::asSize(Size fallback) const {
    const Vec2 size = asVec2(fallback.vec());
    return {size.x, size.y};
}

Color Json::asColor(Color fallback) const { return Color::parse(asString()).value_or(fallback); }

}  // namespace eng
