/*
 * Turns a rig's movements into the JSON text of an armature file. For the skin at hand a writer
 * chooses and renames movements, then writes each with its events and tracks. A track's text is
 * parsed into a curve of keys, and the skeleton turns each key's property and value into channels
 * of a bone. The writer only refers to the rig and the skeleton, so both must outlive it.
 */
#include "armature/Movements.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/Text.h"

namespace bake {
namespace {

constexpr double FramesPerSecond = 24;

// The value stays text because its meaning depends on the property, which only the skeleton's
// settings() resolves.
struct Key {
    double frame = 0;
    std::string value;
    std::string_view ease = "smooth";  // of the way to this key
};

// The delay is in frames, like the keys, and only a swing sets it.
struct Curve {
    std::vector<Key> keys;
    double delay = 0;
};

// "1~0.1@0.25": swings by 0.1 around 1 once in the movement, a quarter of it late.
Curve parseSwing(std::string_view text, double frames, const Location& where) {
    const auto tilde = text.find('~'), at = std::min(text.find('@'), text.size());
    const double middle = tilde == 0 ? 0 : parseNumber(text.substr(0, tilde), where);
    const double reach = parseNumber(text.substr(tilde + 1, at - tilde - 1), where);
    const auto low = fmt::to_string(middle - reach), high = fmt::to_string(middle + reach);
    // The last key repeats the first value, so the swing joins up when the movement loops.
    return {{{0, low}, {frames / 2, high}, {frames, low}},
            at == text.size() ? 0 : parseNumber(text.substr(at + 1), where) * frames};
}

// "frame:value" with a mark for the easing, or a value alone.
Key parseKey(std::string_view text, const Location& where) {
    static const std::map<char, std::string_view> eases{{'/', "linear"}, {'<', "in"}, {'>', "out"}, {'!', "jump"}};
    Key key;
    // The text must not be empty, as its last character is read at once. The mark goes first so
    // that it does not end up in the value: "12:0.5<" becomes frame 12, value 0.5, ease "in".
    // Without a colon the frame stays 0.
    if (const auto ease = eases.find(text.back()); ease != eases.end()) {
        key.ease = ease->second;
        text.remove_suffix(1);
    }
    if (const auto colon = text.find(':'); colon != text.npos) {
        key.frame = parseNumber(text.substr(0, colon), where);
        text.remove_prefix(colon + 1);
    }
    key.value = text;
    return key;
}

Curve parseCurve(const std::string& text, double frames, const Location& where) {
    if (text.find('~') != text.npos) return parseSwing(text, frames, where);
    Curve curve;
    for (const auto& word : split(text, ' ')) curve.keys.push_back(parseKey(word, where));
    // Equal frames pass; only a key that goes back in time is refused.
    if (!std::ranges::is_sorted(curve.keys, {}, &Key::frame)) {
        throw Error(where, "the rig's keys \"{}\" are out of order", text);
    }
    return curve;
}

// Turns a rig's movements into those of an armature file.
class MovementWriter {
public:
    // Takes just the movements whose "when" the skin meets, so places and names below count within
    // those.
    MovementWriter(const Rig& rig, const Skeleton& skeleton)
        : _rig(rig), _skeleton(skeleton), _sources(rig.all("movements")) {}

    // The row's "movements" cell picks and renames: "box1:ready box3:open", or "vip" for the one at the same place.
    std::vector<std::string> chosen() const {
        std::vector<std::string> movements;
        const auto names = split(_rig.skin()["movements"], ' ');
        // This has to come before the loop below, where size() - 1 would wrap around on an empty
        // list.
        if (_sources.empty()) throw Error(_rig.where(), "the rig has no movement");
        if (names.empty()) {
            for (const auto& source : _sources) movements.push_back(write(source, source["name"].text()));
        }
        for (const auto& name : names) {
            const auto colon = name.find(':');
            // One movement is added per name, so movements.size() is the place of the current
            // name. Extra names reuse the last source: three names over two movements take sources
            // 0, 1 and 1.
            const auto source = colon == name.npos ? _sources[std::min(movements.size(), _sources.size() - 1)]
                                                   : find(name.substr(colon + 1));
            // The part before the colon is the name written out; in "box1:ready" the rig's "ready"
            // is saved as "box1".
            movements.push_back(write(source, name.substr(0, colon)));
        }
        return movements;
    }

    std::string write(const RigValue& source, const std::string& name) const {
        const double frames = source["frames"].number(1);
        std::vector<std::string> events, tracks;
        for (const auto& word : split(source["events"].text(), ' ')) {
            // Events share the syntax of keys: "12:hit" is the event "hit" at frame 12. An easing
            // mark would be cut off and ignored.
            const Key event = parseKey(word, _rig.where());
            events.push_back(fmt::format(R"([{},"{}"])", event.frame, event.value));
        }
        addTracks(source, frames, tracks);
        // The skin's cell goes before the movement's own setting. A JSON true reads as "yes", so
        // both spellings work.
        const bool loops = _rig.skin().text("loop", source["loop"].text()) == "yes";
        // Speed changes the rate and leaves the frames alone: speed 2 gives a rate of 48 with the
        // same keys.
        return fmt::format(R"({{"name":"{}","frames":{},"rate":{},"loop":{},"events":[{}],"tracks":[{}]}})", name,
                           frames, FramesPerSecond * _rig.skin().number("speed", 1), loops, fmt::join(events, ","),
                           fmt::join(tracks, ","));
    }

private:
    RigValue find(const std::string& name) const {
        const auto found = std::ranges::find(_sources, name, [](const RigValue& item) { return item["name"].text(); });
        if (found == _sources.end()) throw Error(_rig.where(), "the rig has no movement \"{}\"", name);
        return *found;
    }

    RigValue findBefore(const std::string& name, const RigValue& later) const {
        for (const auto& source : _sources) {
            // Stopping at the movement itself means "like" can only point backwards, which is what
            // ends the recursion in addTracks.
            if (source["name"].text() == later["name"].text()) break;
            if (source["name"].text() == name) return source;
        }
        throw Error(_rig.where(), "the rig has no earlier movement \"{}\"", name);
    }

    // A track for a bone that this skin lacks is left out: skeletons share their movements.
    void addTracks(const RigValue& source, double frames, std::vector<std::string>& tracks) const {
        // Later tracks win, so a movement may be like an earlier one but for a few.
        if (source["like"]) addTracks(findBefore(source["like"].text(), source), frames, tracks);
        const auto& bones = _skeleton.bones();
        for (const auto& [boneNames, properties] : source["tracks"].members()) {
            const auto names = split(boneNames, ' ');
            for (const auto& [property, keys] : properties.members()) {
                // Parsed before looking for bones, so a badly written curve is an error even for a
                // skin that has none of the named bones.
                const Curve curve = parseCurve(keys.text(), frames, _rig.where());
                for (std::size_t index = 0; index < bones.size(); ++index) {
                    // A list such as "arm1 arm2" gives each bone its own track, which refers to
                    // the bone by its index in the skeleton.
                    if (std::ranges::count(names, bones[index].name) > 0) addTrack(index, property, curve, tracks);
                }
            }
        }
    }

    void addTrack(std::size_t boneIndex, const std::string& property, const Curve& curve,
                  std::vector<std::string>& tracks) const {
        const Bone& bone = _skeleton.bones()[boneIndex];
        // One property may set several channels, and a track holds just one, so the keys are
        // sorted by channel here and keep their order in time.
        std::map<std::string, std::vector<std::string>> keysByChannel;
        for (const auto& key : curve.keys) {
            for (const auto& [channel, value] : _skeleton.settings(bone, property, key.value)) {
                // There is nothing halfway between two pictures, so that channel jumps whatever
                // easing the key asks for.
                keysByChannel[channel].push_back(
                    fmt::format(R"([{},{:.5g},"{}"])", key.frame, value, channel == "picture" ? "jump" : key.ease));
            }
        }
        for (const auto& [channel, keys] : keysByChannel) {
            // The bone's own delay is added to the swing's, so bones that share a curve can follow
            // one another.
            tracks.push_back(fmt::format(R"({{"bone":{},"channel":"{}","delay":{:.4g},"keys":[{}]}})", boneIndex,
                                         channel, curve.delay + bone.delay, fmt::join(keys, ",")));
        }
    }

    const Rig& _rig;
    const Skeleton& _skeleton;
    std::vector<RigValue> _sources;
};

}  // namespace

std::string movementsJson(const Rig& rig, const Skeleton& skeleton) {
    const MovementWriter writer(rig, skeleton);
    auto json = fmt::format("\"movements\":[\n{}]", fmt::join(writer.chosen(), ",\n"));
    // The ambient movement has the same form but is written only if the rig has one, and the
    // "movements" cell does not choose it.
    if (const auto ambient = rig["ambient"]) json += ",\n\"ambient\":" + writer.write(ambient, "ambient");
    return json;
}

}  // namespace bake
