/*
 * Turns a JSON document into the data that armatures share, and samples its tracks.
 * ArmatureData::read() takes the bones first, because their number decides which tracks are valid,
 * then sorts them by depth and reads the ambient and the named movements. One bad track or
 * movement makes the whole document fail. Sorting keys and events here is what lets valueAt() and
 * the player search them by halves.
 */
#include "engine/armature/ArmatureData.h"

#include <cmath>
#include <numeric>

namespace eng {
namespace {

// In the order of BonePose::Channel, since a name's index is cast to that type.
constexpr std::array<const char*, BonePose::ChannelCount> ChannelNames{"x",       "y",   "turn",  "scaleX", "scaleY",
                                                                       "opacity", "red", "green", "blue",   "picture"};
// In the order of Track::Ease, for the same reason.
constexpr std::array EaseNames{"linear", "smooth", "in", "out", "jump"};

// A movement outside these is broken: the game's own run 1 to 240 frames at 16.8 to 240 frames a second.
constexpr Range Frames{1, 10'000}, Rates{1, 1000};

// The number of names when it is none of them.
size_t indexIn(const auto& names, const std::string& name) { return std::ranges::find(names, name) - names.begin(); }

// Maps the share of the way between two keys: halfway, Smooth gives 0.5, In 0.25 and Out 0.75.
// Jump stays at 0, which holds the earlier key's value until the next key's frame is reached.
float eased(Track::Ease ease, float share) {
    switch (ease) {
    case Track::Ease::Smooth: return share * share * (3 - 2 * share);
    case Track::Ease::In: return share * share;
    case Track::Ease::Out: return share * (2 - share);
    case Track::Ease::Jump: return 0;
    default: return share;
    }
}

Rect readRect(const Json& json) {
    return {json.at(0).asFloat(), json.at(1).asFloat(), json.at(2).asFloat(), json.at(3).asFloat()};
}

ArmatureData::Bone readBone(const Json& json) {
    ArmatureData::Bone bone;
    bone.parent = json["parent"].asInt(-1);
    bone.additive = json["additive"].asBool();
    for (size_t channel = 0; channel < ChannelNames.size(); ++channel) {
        // A channel that the file leaves out keeps the default of BonePose, such as 1 for scale
        // and opacity.
        bone.rest.values[channel] = json["rest"][ChannelNames[channel]].asFloat(bone.rest.values[channel]);
    }
    for (const auto& picture : json["pictures"].items()) {
        bone.pictures.push_back({readRect(picture["pixels"]), readRect(picture["box"])});
    }
    return bone;
}

std::optional<Track> readTrack(const Json& json, size_t boneCount) {
    Track track;
    // A missing bone becomes -1 and thus the largest size_t, which the check against `boneCount`
    // below turns down.
    track.bone = static_cast<size_t>(json["bone"].asInt(-1));
    track.delay = json["delay"].asFloat();
    for (const auto& key : json["keys"].items()) {
        const size_t ease = indexIn(EaseNames, key.at(2).asString("linear"));
        if (ease == EaseNames.size()) return std::nullopt;
        track.keys.push_back({key.at(0).asFloat(), key.at(1).asFloat(), static_cast<Track::Ease>(ease)});
    }
    const size_t channel = indexIn(ChannelNames, json["channel"].asString());
    if (track.bone >= boneCount || channel == ChannelNames.size() || track.keys.empty()) return std::nullopt;
    track.channel = static_cast<BonePose::Channel>(channel);
    // Stable, so of two keys on one frame the later in the file counts from that frame on.
    std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
    return track;
}

// The usual value when absent, and NaN, which breaks the movement, when outside the range.
float numberOf(const Json& json, Range range, float usual) { return json.asFloatIn(range, json ? NAN : usual); }

// An absent movement reads as one frame without tracks, so an armature need not have an ambient
// one. The lower limit of one frame also keeps the player's remainders by `frames` from dividing
// by zero.
std::optional<Movement> readMovement(const Json& json, size_t boneCount) {
    Movement movement;
    movement.name = json["name"].asString();
    const float frames = numberOf(json["frames"], Frames, static_cast<float>(movement.frames));
    const float rate = numberOf(json["rate"], Rates, movement.rate);
    if (std::isnan(frames) || std::isnan(rate)) return std::nullopt;
    movement.frames = static_cast<int>(frames);
    movement.rate = rate;
    movement.loops = json["loop"].asBool();
    for (const auto& event : json["events"].items()) {
        // An event beyond the end is moved to the last moment, where it still goes out before the
        // movement wraps or completes.
        const float frame = std::clamp<float>(event.at(0).asFloat(), 0, movement.frames);
        movement.events.push_back({frame, event.at(1).asString()});
    }
    std::ranges::stable_sort(movement.events, {}, &Movement::Event::frame);
    for (const auto& source : json["tracks"].items()) {
        auto track = readTrack(source, boneCount);
        if (!track) return std::nullopt;
        movement.tracks.push_back(std::move(*track));
    }
    return movement;
}

// Nothing when a parent does not exist or a bone is its own ancestor. Each bone's depth is found once, from the
// nearest ancestor whose depth is known, so that a long chain costs no more than its length.
std::optional<std::vector<size_t>> orderByDepth(const std::vector<ArmatureData::Bone>& bones) {
    // With the parents {1, 2, -1}, the walk from bone 0 passes 0, 1 and 2; unwinding it gives them
    // the depths 2, 1 and 0, and the order becomes 2, 1, 0.
    constexpr size_t Unknown = SIZE_MAX, OnTheWay = SIZE_MAX - 1;
    std::vector<size_t> depths(bones.size(), Unknown), order(bones.size()), way;
    for (size_t index = 0; index < bones.size(); ++index) {
        size_t depth = 0;  // of the last bone on the way
        for (size_t bone = index;;) {
            // `way` is emptied after each walk, so this mark can only come from the present one:
            // the chain has closed on itself.
            if (depths[bone] == OnTheWay) return std::nullopt;
            if (depths[bone] != Unknown) {
                depth = depths[bone] + 1;
                break;
            }
            depths[bone] = OnTheWay;
            way.push_back(bone);
            const int parent = bones[bone].parent;
            if (parent < 0) break;
            if (static_cast<size_t>(parent) >= bones.size()) return std::nullopt;
            bone = static_cast<size_t>(parent);
        }
        for (; !way.empty(); way.pop_back()) depths[way.back()] = depth++;
    }
    std::iota(order.begin(), order.end(), 0);
    // Bones of equal depth keep their order in the file.
    std::ranges::stable_sort(order, {}, [&](size_t index) { return depths[index]; });
    return order;
}

}  // namespace

Transform BonePose::transform() const {
    return Transform::of({values[X], values[Y]}, values[Turn], {values[ScaleX], values[ScaleY]});
}

Color BonePose::color() const {
    const auto byte = [this](Channel channel) {
        // The clamp matters because ambient offsets can push a channel outside 0 to 1. Adding a
        // half rounds to the nearest: 0.5 becomes 128.
        return static_cast<uint8_t>(std::clamp(values[channel], 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {byte(Red), byte(Green), byte(Blue), byte(Opacity)};
}

// Holds the first value before the first key and the last value after the last. In between, `next`
// lies strictly after `frame` and `last` does not, so the divisor is above zero. From value 10 at
// frame 0 to 20 at frame 10, frame 5 gives 15 with Linear and 12.5 with In.
float Track::valueAt(float frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

float Movement::sample(const Track& track, float frame) const {
    frame -= track.delay;
    // With a delay of 5 in a loop of 24 frames, frame 2 becomes -3 and then 21, the end of the
    // previous round. Without a loop it stays at -3, which gives the first key's value.
    return track.valueAt(loops && frame < 0 ? frame + frames : frame);
}

std::shared_ptr<const ArmatureData> ArmatureData::read(const Json& json) {
    auto data = std::make_shared<ArmatureData>();
    data->name = json["name"].asString();
    data->textureFile = json["texture"].asString();
    data->box = readRect(json["box"]);
    for (const auto& bone : json["bones"].items()) data->bones.push_back(readBone(bone));

    auto order = orderByDepth(data->bones);
    auto ambient = readMovement(json["ambient"], data->bones.size());
    if (data->name.empty() || !order || !ambient) return nullptr;
    data->parentsFirst = std::move(*order);
    data->ambient = std::move(*ambient);
    for (const auto& source : json["movements"].items()) {
        auto movement = readMovement(source, data->bones.size());
        if (!movement) return nullptr;
        data->movements.push_back(std::move(*movement));
    }
    return data;
}

}  // namespace eng
