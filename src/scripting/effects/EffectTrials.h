#pragma once

#include "engine/armature/Armature.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"

// Aids for those who make dramas. Nothing in the game creates them.

// Draws an armature's collision outlines. It is to be the armature's child.
class ColliderRectDrawer : public eng::DrawNode {
public:
    explicit ColliderRectDrawer(eng::Armature* armature);
    // Gives a drawer to every armature of a scene file whose node has the attribute "isShowColliderRect".
    static void addToFlagged(eng::Node& root);

protected:
    void update(float dt) override;

private:
    eng::Weak<eng::Armature> _armature;
};

// Shows the suck effect on a sample figure.
class CSuckScene : public eng::ColorLayer {
public:
    CSuckScene();
};
