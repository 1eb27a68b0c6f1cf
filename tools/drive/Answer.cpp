/*
 * Writes one JSON object into a string buffer. The constructor opens it with "ok", callers add
 * keys and values, and fail() discards all of that to start again with an error. finish() closes
 * the object, so it is called once, at the end.
 */
#include "tools/drive/Answer.h"

#include <rapidjson/memorystream.h>

#include <cmath>

namespace drive {
namespace {

// A text from the server may hold any bytes, and JSON may not.
std::string validUtf8(const std::string& text) {
    // A byte that begins no valid sequence becomes U+FFFD and the scan moves on by that byte
    // alone, so the text after it is kept.
    std::string valid;
    for (size_t at = 0; at < text.size();) {
        rapidjson::MemoryStream rest(text.data() + at, text.size() - at);
        unsigned codePoint = 0;
        const bool isCharacter = rapidjson::UTF8<>::Decode(rest, &codePoint);
        valid += isCharacter ? text.substr(at, rest.Tell()) : "\uFFFD";
        at += isCharacter ? rest.Tell() : 1;
    }
    return valid;
}

}  // namespace

Answer::Answer() { begin(true); }

void Answer::begin(bool ok) {
    _text.Clear();
    _json.Reset(_text);
    _json.StartObject();
    add("ok", ok);
}

void Answer::fail(const std::string& error) {
    begin(false);
    add("error", error);
}

// JSON has no NaN or infinity, so these become 0. Others keep three decimals: 1.23456 is written
// as 1.235.
void Answer::value(double number) {
    constexpr double Thousandths = 1000;
    _json.Double(std::isfinite(number) ? std::round(number * Thousandths) / Thousandths : 0);
}

void Answer::value(const std::string& text) {
    const std::string valid = validUtf8(text);
    _json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

std::string Answer::finish() {
    _json.EndObject();
    return _text.GetString();
}

}  // namespace drive
