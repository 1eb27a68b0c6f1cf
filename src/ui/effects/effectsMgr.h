#pragma once

#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Panel.h"

// Ready-made effects. Each becomes a child of the given node; a float result is how long it takes, in seconds.
struct effectsMgr {
    // One that comes to an end removes itself.
    static eng::ParticleSystem* addParticle(eng::Node* node, const std::string& plist, eng::Vec2 point,
                                            std::optional<eng::Blend> blend = {});
    // Plays its first movement.
    static eng::Armature* addArmature(eng::Node* node, const std::string& file, const std::string& name,
                                      eng::Vec2 point);

    // The flash of an enhancement.
    static void addEffect1(eng::Node* node, eng::Vec2 point);
    // The hub's glints.
    static void addEffect2(eng::Node* node, eng::Vec2 point);
    // A halo of circling sparks.
    static void addEffect3(eng::Node* node, eng::Vec2 centre, float radius);
    // A spark that zigzags up a card whose bottom left corner is at the point.
    static float addEffect4(eng::Node* node, eng::Vec2 point);
    // The banner of a new level (`won`) or a new rank, at the point's height. Gives its shade, which takes touches.
    static eng::Panel* addEffect5(eng::Node* node, eng::Vec2 point, bool won);
    // A firework anywhere in the window: golden for kind 1, else blue.
    static void addEffect6(eng::Node* node, int kind);
    // One trail to the left for kind 1, else two that meet.
    static float addEffect7(eng::Node* node, int kind);
    // Falling petals.
    static void addEffect8(eng::Node* node, eng::Vec2 point);
    // Twinkling stars.
    static void addEffect9(eng::Node* node, eng::Vec2 point);
    // A pair of wings.
    static float addEffectSky(eng::Node* node);
};
