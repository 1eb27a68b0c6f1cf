#pragma once

#include "scripting/triggers/TriggerParts.h"

// The trigger actions that start the game's own presentation. Their keys are listed in docs/assets/scenes.md.

// A dialogue, over the node.
class DramaPlay : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

// A story fight in place of the drama, then a dialogue, then the next drama.
class FightVideo : public DramaAction {
    void done() override;
    void fightOverStepCallback();
    void slideToNextDrama();

    eng::Weak<eng::Node> _battle;
};

// The node is sucked into a point, and is gone.
class SuckEffects : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

// The node is swallowed by the vortex, and the next drama follows.
class VortexAction : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
    void overCallback();
};

// To the role creation.
class ToScene : public DramaAction {
    void done() override;
};
