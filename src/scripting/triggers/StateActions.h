#pragma once

#include "scripting/triggers/TriggerParts.h"

// The trigger actions that switch something at once. Their keys are listed in docs/assets/scenes.md.

class PlayMusic : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

// Disables, enables or removes another trigger.
class TriggerState : public DramaAction {
    void done() override;
};

class ArmaturePlayAction : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

// Whatever attribute it reads, it stores the result as "UpSpeed".
class ChangeDoubleAttribute : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

class SetNodeVisible : public NodeZeroAction {
    void actOn(eng::StageNode& node) override { node.setVisible(integer("Visible") == 1); }
};

class PlayUIAnimation : public DramaAction {
    void done() override;
};

class StopAllActions : public DramaAction {
    void done() override;
};

// Removes the node's parent: given the scene file's root, that ends the drama.
class RemoveScene : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};
