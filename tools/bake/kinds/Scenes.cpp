/*
 * Checks scene files strictly and writes them as compact JSON. `SceneSource` parses and checks the
 * top level on construction; `bake` then writes the nodes as they are and expands the short
 * trigger form. Nodes must come before triggers, because the triggers' "Tag" settings are checked
 * against the node tags collected on the way. The tag and id sets and the writer belong to one
 * scene, so each file gets its own object, baked once.
 */
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <set>

#include "core/Text.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

using rapidjson::Value;
using Check = bool (*)(const Value&);
using Schema = std::map<std::string, Check>;

bool isInt(const Value& value) { return value.IsInt(); }
bool isNumber(const Value& value) { return value.IsNumber(); }
bool isBool(const Value& value) { return value.IsBool(); }
bool isText(const Value& value) { return value.IsString(); }
bool isObject(const Value& value) { return value.IsObject(); }
// A single number may stand for both values of the pair.
bool isPair(const Value& value) {
    return value.IsNumber() || (value.IsArray() && value.Size() == 2 && value[0].IsNumber() && value[1].IsNumber());
}
// An empty list passes.
template <Check isItem>
bool isListOf(const Value& value) {
    return value.IsArray() && std::all_of(value.Begin(), value.End(), isItem);
}

// The keys that each kind of object may have, with a check for each value. A key missing from the
// object is no error here. Later code reads values such as `GetInt` without asking again, so it
// relies on these checks.
const Schema FileKeys{
    {"name", isText}, {"tag", isInt}, {"nodes", isListOf<isObject>}, {"triggers", isListOf<isObject>}};
const Schema NodeKeys{{"tag", isInt},
                      {"at", isPair},
                      {"scale", isPair},
                      {"rotation", isNumber},
                      {"z", isInt},
                      {"visible", isBool},
                      {"opacity", isInt},
                      {"anchor", isPair},
                      {"picture", isText},
                      {"particles", isText},
                      {"layout", isText},
                      {"armature", isText},
                      {"movement", isText},
                      {"text", isText},
                      {"fontSize", isNumber},
                      {"color", isText},
                      {"audio", isText},
                      {"attributes", isObject},
                      {"children", isListOf<isObject>}};
const Schema TriggerKeys{{"id", isInt},       {"on", isListOf<isText>},   {"after", isNumber},       {"once", isBool},
                         {"enabled", isBool}, {"if", isListOf<isObject>}, {"do", isListOf<isObject>}};
// In the order of their numbers.
constexpr std::string_view Events[] = {"enter", "exit", "init", "frame", "touch", "move", "release"};
// The index of "frame" in `Events`; the two must change together.
constexpr int FrameEvent = 3;

// Checks one scene source and writes it out with its triggers in the long form that the engine reads.
class SceneSource {
public:
    explicit SceneSource(const fs::path& file) : _file(file), _text(readFile(file)), _parsed(_text) {
        using namespace rapidjson;
        // Parsing in place overwrites `_parsed`, so the line of an error is counted in the
        // untouched `_text`.
        if (_root.ParseInsitu<kParseCommentsFlag | kParseTrailingCommasFlag>(_parsed.data()).HasParseError()) {
            throw Error({file, lineAt(_text, _root.GetErrorOffset())}, "{}", GetParseError_En(_root.GetParseError()));
        }
        // Comes before `check`, which needs an object. After both, `name` can read a text without
        // a test.
        if (!_root.IsObject() || !_root.HasMember("name")) throw Error({file, 1}, "the scene needs a \"name\"");
        check(_root, FileKeys);
    }

    std::string name() const { return _root["name"].GetString(); }

    std::string bake() {
        _out.StartObject();
        // The scene's own tag shares one set with the node tags, so no node may repeat it.
        checkUnique(_root, "tag", _tags);
        if (_root.HasMember("tag")) writeMember("tag", _root["tag"]);
        writeList("children", _root, "nodes", [this](const Value& node) {
            // Checks the whole subtree, children included, so `Accept` can then write the node in
            // one go.
            checkNode(node);
            node.Accept(_out);
        });
        writeList("triggers", _root, "triggers", [this](const Value& trigger) { writeTrigger(trigger); });
        _out.EndObject();
        return _buffer.GetString();
    }

private:
    // Parsing in place leaves every text where the file has it.
    Location where(const Value& text) const { return {_file, lineAt(_text, text.GetString() - _parsed.data())}; }

    void check(const Value& object, const Schema& schema) const {
        for (const auto& [key, value] : object.GetObject()) {
            const auto rule = schema.find(key.GetString());
            if (rule == schema.end()) throw Error(where(key), "unknown key \"{}\"", key.GetString());
            if (!rule->second(value)) throw Error(where(key), "\"{}\" has the wrong kind of value", key.GetString());
        }
    }

    // The value must have passed `check` as an integer. An object without the key is ignored, so
    // tags and ids are optional.
    void checkUnique(const Value& object, const char* key, std::set<int>& used) const {
        const auto member = object.FindMember(key);
        if (member != object.MemberEnd() && !used.insert(member->value.GetInt()).second) {
            throw Error(where(member->name), "{} {} is used twice", key, member->value.GetInt());
        }
    }

    // A missing key visits nothing. If the key is there, `check` must have shown that it holds a
    // list.
    static void forEach(const Value& object, const char* key, const std::function<void(const Value&)>& visit) {
        if (object.HasMember(key)) std::for_each(object[key].Begin(), object[key].End(), visit);
    }

    void checkNode(const Value& node) {
        check(node, NodeKeys);
        checkUnique(node, "tag", _tags);
        forEach(node, "children", [this](const Value& child) { checkNode(child); });
    }

    // The array is written even when the source lacks the key, so the baked file has it in every
    // case.
    void writeList(const char* bakedKey, const Value& object, const char* key,
                   const std::function<void(const Value&)>& write) {
        _out.Key(bakedKey);
        _out.StartArray();
        forEach(object, key, write);
        _out.EndArray();
    }

    void writeTrigger(const Value& trigger) {
        check(trigger, TriggerKeys);
        checkUnique(trigger, "id", _ids);
        const bool isTimed = trigger.HasMember("after");
        _out.StartObject();
        for (const char* key : {"id", "enabled"}) {
            if (trigger.HasMember(key)) writeMember(key, trigger[key]);
        }
        // A trigger with "after" fires once unless told otherwise; one without it repeats.
        writeMember("once", Value(trigger.HasMember("once") ? trigger["once"].GetBool() : isTimed));

        _out.Key("events");
        _out.StartArray();
        // A trigger without "on" is tested each frame. An empty "on" list gives no events at all.
        if (!trigger.HasMember("on")) _out.Int(FrameEvent);
        forEach(trigger, "on", [this](const Value& event) { _out.Int(eventNumber(event)); });
        _out.EndArray();

        _out.Key("conditions");
        _out.StartArray();
        // "after": 2 becomes a `TimeElapsed` condition with a `TotalTime` of 2, ahead of the
        // conditions from "if".
        if (isTimed) {
            Value wait(rapidjson::kObjectType);
            wait.AddMember("TotalTime", trigger["after"].GetDouble(), _root.GetAllocator());
            writePart("TimeElapsed", wait);
        }
        forEach(trigger, "if", [this](const Value& entry) { writeParts(entry); });
        _out.EndArray();

        writeList("actions", trigger, "do", [this](const Value& entry) { writeParts(entry); });
        _out.EndObject();
    }

    // The position in `Events` is the number: "touch" gives 4.
    int eventNumber(const Value& event) const {
        const auto* found = std::ranges::find(Events, event.GetString());
        if (found == std::end(Events)) throw Error(where(event), "the events are {}", fmt::join(Events, ", "));
        return static_cast<int>(found - Events);
    }

    // One entry may hold several classes, and each is written as a part of its own, in the order
    // of the source. A "Tag" among the settings has to be the integer tag of the scene or of one
    // of its nodes.
    void writeParts(const Value& entry) {
        for (const auto& [className, settings] : entry.GetObject()) {
            if (!settings.IsObject()) throw Error(where(className), "the settings must be an object");
            const auto tag = settings.FindMember("Tag");
            if (tag != settings.MemberEnd() && !(tag->value.IsInt() && _tags.contains(tag->value.GetInt()))) {
                throw Error(where(tag->name), "no node has this tag");
            }
            writePart(className.GetString(), settings);
        }
    }

    // {"Move":{"Tag":5}} comes out as {"class":"Move","dataitems":[{"key":"Tag","value":5}]}. The
    // class name is only referred to, not copied, which is enough because it is written at once.
    void writePart(const char* className, const Value& settings) {
        _out.StartObject();
        writeMember("class", Value(rapidjson::StringRef(className)));
        _out.Key("dataitems");
        _out.StartArray();
        for (const auto& [key, value] : settings.GetObject()) {
            _out.StartObject();
            writeMember("key", key);
            writeMember("value", value);
            _out.EndObject();
        }
        _out.EndArray();
        _out.EndObject();
    }

    void writeMember(const char* key, const Value& value) {
        _out.Key(key);
        value.Accept(_out);
    }

    fs::path _file;
    // The file as read, kept unchanged for counting lines.
    std::string _text;
    // The texts in `_root` point into this buffer, so it must stay alive and unchanged after
    // parsing.
    std::string _parsed;
    rapidjson::Document _root;
    std::set<int> _tags;
    std::set<int> _ids;
    rapidjson::StringBuffer _buffer;
    rapidjson::Writer<rapidjson::StringBuffer> _out{_buffer};
};

}  // namespace

void planScenes(Plan& plan) {
    for (const auto& file : plan.sources().endingWith(".scene.json")) {
        SceneSource source(file);
        plan.addFile({file}, source.name(), source.bake());
    }
}

}  // namespace bake
