#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace drive {

// One line of JSON being written: {"ok":true, ...}, or {"ok":false,"error":"..."} once it has failed.
class Answer {
public:
    Answer();

    void fail(const std::string& error);

    void value(bool flag) { _json.Bool(flag); }
    void value(int number) { _json.Int(number); }
    void value(size_t number) { _json.Uint64(number); }
    void value(double number);
    void value(const std::string& text);
    template <class Value>
    void add(const char* key, const Value& content) {
        _json.Key(key);
        value(content);
    }

    // Writes the items as an array, each through `write`; under the key, if one is given.
    template <class Items, class Write>
    void array(const char* key, const Items& items, Write write) {
        if (key) _json.Key(key);
        _json.StartArray();
        for (const auto& item : items) write(item);
        _json.EndArray();
    }
    template <class Write>
    void object(Write write) {
        _json.StartObject();
        write();
        _json.EndObject();
    }

    std::string finish();

private:
    void begin(bool ok);

    rapidjson::StringBuffer _text;
    rapidjson::Writer<rapidjson::StringBuffer> _json;
};

}  // namespace drive
