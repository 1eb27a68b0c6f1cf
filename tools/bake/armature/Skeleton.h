#pragma once

#include <map>
#include <string>
#include <vector>

#include "armature/Rig.h"

namespace bake {

// One animated quantity of a bone, under its name in the baked file, and the value that a rig gives it.
struct Setting {
    std::string channel;
    double value = 0;
};

struct Bone {
    std::string name;  // copies share it
    std::string parentName;
    int parent = -1;
    double pivotX = 0, pivotY = 0;  // in the art
    std::vector<std::string> parts;
    double detail = 1;  // soft pictures need fewer pixels
    bool additive = false;
    double delay = 0;                    // frames by which this copy lags
    std::map<std::string, double> rest;  // by channel; only what differs from a plain bone

    double restOf(const std::string& channel) const;
};

// A rig's bones in drawing order, measured in points.
class Skeleton {
public:
    explicit Skeleton(const Rig& rig);

    const std::vector<Bone>& bones() const { return _bones; }
    double pointsPerUnit() const { return _pointsPerUnit; }

    // What `"turn": "20"` means for the bone: moves and turns add to its rest, scales multiply it, others replace it.
    std::vector<Setting> settings(const Bone& bone, const std::string& property, const std::string& value) const;

private:
    Bone readBone(const RigValue& source) const;
    void addCopies(Bone bone, const RigValue& source);
    void joinBones();

    Location _where;
    double _pointsPerUnit;
    std::vector<double> _origin;
    std::vector<Bone> _bones;
};

}  // namespace bake
