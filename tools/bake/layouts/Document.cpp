/*
 * Reads JSON into a tree of values and writes such a tree back as text. The library's reader sends
 * its events to a builder, which marks each value with the line that the stream has reached and
 * keeps the objects and arrays that are still open on a stack. Members stay in their written
 * order, in a plain list that is searched from the front.
 */
#include "layouts/Document.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "core/Files.h"

namespace bake {
namespace {

// Keeps its place in the text, which the library's own stream hides while a value is parsed.
struct LineStream : rapidjson::StringStream {
    using rapidjson::StringStream::GenericStringStream;
    // Take is not virtual. This one is called because the reader is a template that works on the
    // stream's own type.
    char Take() {
        line += Peek() == '\n';
        return rapidjson::StringStream::Take();
    }
    int line = 1;
};

struct Builder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
    Builder(const fs::path& file, const LineStream& stream) : file(file), stream(stream) {}

    Value& add(Value::Type type) {
        // Taking the key also empties it, so that the elements of an array, for which no Key event
        // comes, have none.
        return open.back().items.emplace_back(Value{type, {file, stream.line}, std::exchange(key, {})});
    }
    // The new value is entered twice: as a placeholder in its parent, and on the stack as the copy
    // that gathers the items.
    bool begin(Value::Type type) {
        open.push_back(add(type));
        return true;
    }
    bool end() {
        // Nothing joins the parent while its child is open, so the placeholder is still the last
        // item there.
        open[open.size() - 2].items.back() = std::move(open.back());
        open.pop_back();
        return true;
    }

    // The comma makes each handler return true. False would stop the reader.
    bool Null() { return add(Value::Type::Null), true; }
    bool Bool(bool value) { return add(Value::Type::Bool).number = value, true; }
    bool RawNumber(const char* text, unsigned length, bool) {
        return add(Value::Type::Number).number = std::stod(std::string(text, length)), true;
    }
    bool String(const char* text, unsigned length, bool) {
        return add(Value::Type::String).text.assign(text, length), true;
    }
    bool Key(const char* text, unsigned length, bool) { return key.assign(text, length), true; }
    bool StartObject() { return begin(Value::Type::Object); }
    bool EndObject(unsigned) { return end(); }
    bool StartArray() { return begin(Value::Type::Array); }
    bool EndArray(unsigned) { return end(); }

    const fs::path& file;
    const LineStream& stream;
    // The first entry is no written value but the parent that receives the document's root.
    std::vector<Value> open{1};
    std::string key;
};

void write(const Value& value, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    const bool isObject = value.is(Value::Type::Object);
    switch (value.type) {
    case Value::Type::Null: writer.Null(); break;
    case Value::Type::Bool: writer.Bool(value.number != 0); break;
    case Value::Type::Number: writer.Double(value.number); break;
    case Value::Type::String: writer.String(value.text.c_str()); break;
    case Value::Type::Array:
    case Value::Type::Object:
        isObject ? writer.StartObject() : writer.StartArray();
        for (const Value& item : value.items) {
            if (isObject) writer.Key(item.key.c_str());
            write(item, writer);
        }
        isObject ? writer.EndObject() : writer.EndArray();
    }
}

}  // namespace

Value Value::read(const fs::path& file) {
    constexpr unsigned Flags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseNumbersAsStringsFlag;
    const std::string text = readFile(file);
    // The stream only points into `text`, which has to live until the parsing ends.
    LineStream stream(text.c_str());
    Builder builder(file, stream);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, builder);
    if (!result) throw Error({file, stream.line}, "{}", rapidjson::GetParseError_En(result.Code()));
    return std::move(builder.open[0].items[0]);
}

// The pointer leads into `items`, so a later set or take can make it invalid.
const Value* Value::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

// `value` is a copy made before the list can grow, so it may come from this object's own find. A
// replaced member keeps its place, which matters where the first member names a widget's style.
void Value::set(std::string name, Value value) {
    value.key = std::move(name);
    const auto found = std::ranges::find(items, value.key, &Value::key);
    (found == items.end() ? items.emplace_back() : *found) = std::move(value);
}

Value Value::take(std::string_view name) {
    const auto found = std::ranges::find(items, name, &Value::key);
    if (found == items.end()) return {};
    Value taken = std::move(*found);
    items.erase(found);
    return taken;
}

std::string Value::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(*this, writer);
    return buffer.GetString();
}

}  // namespace bake
