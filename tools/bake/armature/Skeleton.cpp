/*
 * Turns the "bones" items of a rig into a flat list in drawing order. The constructor sorts the
 * items, reads them into bones whose places are measured from the rig's origin, and last links
 * children to parents and makes those places relative. Rest values lie in a map by channel, and
 * settings() resolves a text against them, also while a bone's own "rest" is being applied.
 */
#include "armature/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "armature/Skin.h"
#include "core/Text.h"

namespace bake {

double Bone::restOf(const std::string& channel) const {
    if (const auto found = rest.find(channel); found != rest.end()) return found->second;
    // A channel missing from the map has its neutral value: 0 here, and 1 for scales, opacity and
    // colours.
    return channel == "x" || channel == "y" || channel == "turn" || channel == "picture" ? 0 : 1;
}

Skeleton::Skeleton(const Rig& rig)
    : _where(rig.where()),
      _pointsPerUnit(rig["scale"].number(1) * rig.skin().number("size", 1)),
      _origin(rig["origin"].numbers(2)) {
    auto sources = rig.all("bones");
    // Stable, so bones with equal "z" keep the order of the rig's list; a missing "z" counts as 0.
    std::ranges::stable_sort(sources, {}, [](const RigValue& source) { return source["z"].number(); });
    for (const auto& source : sources) {
        if (source["copies"]) {
            addCopies(readBone(source), source);
        } else {
            _bones.push_back(readBone(source));
        }
    }
    // Comes last because a parent may be drawn after its child, and the indices hold only once the
    // list is complete.
    joinBones();
}

std::vector<Setting> Skeleton::settings(const Bone& bone, const std::string& property, const std::string& value) const {
    if (property == "colour") {
        const auto tint = Tint::parse(value, _where);
        return {{"red", tint.red}, {"green", tint.green}, {"blue", tint.blue}};
    }
    const double number = parseNumber(value, _where);
    // Multiplying keeps a mirrored bone mirrored: with scaleX at rest -1, a "scale" of 1.5 gives
    // scaleX -1.5 and scaleY 1.5.
    const auto scaled = [&](const std::string& channel) { return Setting{channel, bone.restOf(channel) * number}; };
    if (property == "x" || property == "y") return {{property, bone.restOf(property) + number * _pointsPerUnit}};
    if (property == "turn") return {{property, bone.restOf(property) + number}};
    if (property == "scale") return {scaled("scaleX"), scaled("scaleY")};
    if (property == "scaleX" || property == "scaleY") return {scaled(property)};
    if (property == "opacity" || property == "picture") return {{property, number}};
    throw Error(_where, "the rig's bone \"{}\" has no \"{}\"", bone.name, property);
}

// Its place is still measured from the origin; joinBones makes it relative to the parent.
Bone Skeleton::readBone(const RigValue& source) const {
    // A bone without "at" sits on the origin; numbers(2) alone would put it at 0 0 of the art.
    const auto pivot = source["at"] ? source["at"].numbers(2) : _origin;
    const double side = source["mirror"].flag() ? -1 : 1;
    Bone bone;
    bone.name = source["name"].text();
    bone.parentName = source["parent"].text();
    bone.pivotX = pivot[0];
    bone.pivotY = pivot[1];
    bone.parts = split(source["parts"].text(), ' ');
    bone.detail = source["detail"].number(1);
    bone.additive = source["additive"].flag();
    // The y difference is reversed, so a smaller y in the art gives a larger one here.
    bone.rest = {{"x", (pivot[0] - _origin[0]) * _pointsPerUnit * side},
                 {"y", (_origin[1] - pivot[1]) * _pointsPerUnit},
                 {"scaleX", side}};
    // Applied one after another onto the map, so they build up: "scale" 2 and then "scaleX" 3
    // leave scaleX at 6.
    for (const auto& [property, value] : source["rest"].members()) {
        for (const auto& setting : settings(bone, property, value.text())) bone.rest[setting.channel] = setting.value;
    }
    return bone;
}

// Each copy hangs on a holder of its own, which fans it out or sets it aside, so that one track moves them all.
void Skeleton::addCopies(Bone bone, const RigValue& source) {
    const int count = static_cast<int>(source["copies"].number());
    const std::string parentName = bone.parentName;
    for (int index = 0; index < count; ++index) {
        // Spreads the copies evenly around 0: three get -1/3, 0 and 1/3, so a "fan" of 90 turns
        // them by -30, 0 and 30. A single copy gets 0.
        const double place = (index + 0.5) / count - 0.5;
        Bone holder;
        holder.name = fmt::format("{}#{}", bone.name, index);
        holder.parentName = parentName;
        // With its pivot on the origin, the holder makes joinBones subtract nothing from the copy,
        // which so keeps its place.
        holder.pivotX = _origin[0];
        holder.pivotY = _origin[1];
        holder.rest = {{"turn", place * source["fan"].number()},
                       {"x", place * source["spread"].number() * _pointsPerUnit}};
        bone.parentName = holder.name;
        // Steps of the golden ratio keep neighbours out of step.
        bone.delay = std::fmod(index * std::numbers::phi, 1.0) * source["stagger"].number();
        _bones.push_back(holder);
        _bones.push_back(bone);
    }
}

void Skeleton::joinBones() {
    for (auto& bone : _bones) {
        if (bone.parentName.empty()) continue;
        // Copies share a name, so a bone that names them as its parent gets the first copy.
        const auto parent = std::ranges::find(_bones, bone.parentName, &Bone::name);
        if (parent == _bones.end()) throw Error(_where, "the rig has no bone \"{}\"", bone.parentName);
        bone.parent = static_cast<int>(parent - _bones.begin());
        // Uses the parent's pivot, not its rest, which this loop may have changed already. With
        // the origin at x 100, a parent at 110, a child at 130 and one point per unit, 30 becomes
        // 20.
        bone.rest["x"] -= (parent->pivotX - _origin[0]) * _pointsPerUnit;
        bone.rest["y"] -= (_origin[1] - parent->pivotY) * _pointsPerUnit;
    }
}

}  // namespace bake
