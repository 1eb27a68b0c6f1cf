#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

namespace eng {

// The state of one bone, relative to its parent. Opacity and colour run from 0 to 1.
struct BonePose {
    enum Channel { X, Y, Turn, ScaleX, ScaleY, Opacity, Red, Green, Blue, Picture, ChannelCount };

    std::array<float, ChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};

    Transform transform() const;
    Color color() const;
};

// How one channel of one bone changes during a movement.
struct Track {
    enum class Ease { Linear, Smooth, In, Out, Jump };
    struct Key {
        float frame = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // of the way to this key
    };

    size_t bone = 0;
    BonePose::Channel channel = BonePose::X;
    float delay = 0;        // in frames
    std::vector<Key> keys;  // never empty

    float valueAt(float frame) const;
};

// A named animation of an armature's bones.
struct Movement {
    struct Event {
        float frame = 0;
        std::string name;
    };

    std::string name;
    int frames = 1;
    float rate = 24;  // frames a second
    bool loops = false;
    std::vector<Event> events;  // in order
    std::vector<Track> tracks;

    // The track's value; in a looping movement a delayed track wraps around.
    float sample(const Track& track, float frame) const;
};

// What all armatures of one name share: bones, pictures and movements.
struct ArmatureData {
    struct Picture {
        Rect pixels;  // in the texture
        Rect box;     // in the bone's space
    };
    struct Bone {
        int parent = -1;
        bool additive = false;
        BonePose rest;
        std::vector<Picture> pictures;
    };

    std::string name;
    std::string textureFile;
    Rect box;
    std::vector<Bone> bones;           // in drawing order
    std::vector<size_t> parentsFirst;  // the bones' indices
    std::vector<Movement> movements;
    Movement ambient;  // runs on top of whatever is played or held

    // Null when the document is not a sound armature.
    static std::shared_ptr<const ArmatureData> read(const Json& json);
};

}  // namespace eng
