#pragma once

#include "scripting/triggers/TriggerParts.h"

// The trigger actions that move, turn, scale, skew or fade a node. Their keys are listed in docs/assets/scenes.md.

class TMoveTo : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

class TRotateTo : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

class TScaleTo : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

class TSkewTo : public NodeAction {
    void actOn(eng::StageNode& node) override;
};

// A change that can be undone again, once or for ever.
class ByAction : public NodeAction {
    void actOn(eng::StageNode& node) final;
    virtual eng::Ref<eng::Action> change(float seconds) const = 0;
};

class TMoveBy : public ByAction {
    eng::Ref<eng::Action> change(float seconds) const override;
};

class TRotateBy : public ByAction {
    eng::Ref<eng::Action> change(float seconds) const override;
};

class TScaleBy : public ByAction {
    eng::Ref<eng::Action> change(float seconds) const override;
};

class TSkewBy : public ByAction {
    eng::Ref<eng::Action> change(float seconds) const override;
};

// To the end point and back to the start point.
class SequenceMoveTo : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

// Across and back again and again, each time at another height.
class SequenceMoveToAndChangePositionY : public NodeZeroAction {
    void actOn(eng::StageNode& node) override { cross(node, number("DelayTime")); }
    void removeAll() override;
    void cross(eng::Node& node, float delay);
};

class JumpAction : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

class FallAction : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

// Run every frame, it makes the node fall ever faster.
class AddAccToPositionY : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};

class FadeActions : public NodeZeroAction {
    void actOn(eng::StageNode& node) override;
};
