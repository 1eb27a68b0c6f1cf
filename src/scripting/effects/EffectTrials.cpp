/*
 * Holds two viewing aids: one redraws an armature's collision outlines in green each frame, the
 * other runs the suck effect on a figure in the middle of the window.
 */
#include "scripting/effects/EffectTrials.h"

#include "data/MajorInfo.h"
#include "engine/stage/Stage.h"
#include "scripting/effects/CSuckAction.h"
#include "ui/cast/Cast.h"

using namespace eng;

ColliderRectDrawer::ColliderRectDrawer(Armature* armature) : _armature(armature) { scheduleUpdate(); }

void ColliderRectDrawer::addToFlagged(Node& root) {
    root.forEachDescendant([](Node& each) {
        auto* node = dynamic_cast<StageNode*>(&each);
        if (!node || !node->attributes() || !node->attributes()->contains("isShowColliderRect")) return;
        if (auto* armature = node->render<Armature>("armature")) armature->addChild(make<ColliderRectDrawer>(armature));
    });
}

void ColliderRectDrawer::update(float) {
    // Cleared before the check, so the last frame's lines do not pile up, and none stay once the
    // armature is gone.
    clear();
    if (!_armature) return;
    for (const Armature::Outline& corners : _armature->colliderOutlines()) {
        // The remainder closes the outline: with four corners the last line runs from corner 3
        // back to corner 0.
        for (size_t i = 0; i < corners.size(); ++i)
            addLine(corners[i], corners[(i + 1) % corners.size()], 1, {0, 255, 0});
    }
}

CSuckScene::CSuckScene() : ColorLayer({128, 128, 128}) {
    GridNode* grid = addChild(GridNode::create());
    grid->addChild(cast::showcase(PlayerState::DefaultAvatar))->setPosition(windowCentre());
    // The action runs on the grid node, whose points it moves; the figure is only its content. The
    // goal is the middle of the edge where y is 0.
    grid->runAction(CSuckAction::create(100, 100, 3, {windowCentre().x, 0}));
}
