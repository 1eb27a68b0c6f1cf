/*
 * Turns trigger settings into engine actions run on the tagged node. The settings are read when
 * the trigger fires, and the engine then carries the change on over time. The relative changes
 * share ByAction::actOn(), which asks change() for the one-way move and adds the way back itself.
 * AddAccToPositionY is different: it moves the node directly, one step per call.
 */
#include "scripting/triggers/MotionActions.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

using namespace eng;

void TMoveTo::actOn(StageNode& node) { node.runAction(act::moveTo(number("Duration"), point("x", "y"))); }

void TRotateTo::actOn(StageNode& node) { node.runAction(act::rotateTo(number("Duration"), number("DeltaAngle"))); }

void TScaleTo::actOn(StageNode& node) {
    node.runAction(act::scaleTo(number("Duration"), number("ScaleX"), number("ScaleY")));
}

void TSkewTo::actOn(StageNode& node) {
    node.runAction(act::skewTo(number("Duration"), {number("SkewX"), number("SkewY")}));
}

// IsRepeatForever is read only together with IsReverse, so a change that is not undone runs once.
// With x 50 and both set, the node goes 50 out and 50 back without end.
void ByAction::actOn(StageNode& node) {
    Ref<Action> action = change(number("Duration"));
    if (integer("IsReverse") != 0) {
        action = act::sequence({action, action->reverse()});
        if (integer("IsRepeatForever") == 1) action = act::forever(action);
    }
    node.runAction(action);
}

Ref<Action> TMoveBy::change(float seconds) const { return act::moveBy(seconds, point("x", "y")); }

Ref<Action> TRotateBy::change(float seconds) const { return act::rotateBy(seconds, number("DeltaAngle")); }

Ref<Action> TScaleBy::change(float seconds) const { return act::scaleBy(seconds, number("ScaleX"), number("ScaleY")); }

Ref<Action> TSkewBy::change(float seconds) const { return act::skewBy(seconds, {number("SKewX"), number("SKewY")}); }

void SequenceMoveTo::actOn(StageNode& node) {
    // The delay is part of the round, so a repeated round waits each time before it sets off.
    const Ref<Action> round =
        act::sequence({act::delay(number("DelayTime")), act::moveTo(number("EndDuration"), point("EndX", "EndY")),
                       act::moveTo(number("StartDuration"), point("StartX", "StartY"))});
    node.runAction(integer("IsRepeatForever") == 1 ? act::forever(round) : round);
}

// Each crossing ends by calling cross() again, which picks a new height. That call passes 0, so
// DelayTime is waited for only once.
void SequenceMoveToAndChangePositionY::cross(Node& node, float delay) {
    const auto lowest = static_cast<float>(integer("MinPositonY"));
    const float heights = static_cast<float>(integer("MaxPositonY")) - lowest + 1;
    // lrand48() scaled by 2^-31 is a fraction of the range. With heights from 100 to 300 there are
    // 201 of them, and a fraction of 0.5 gives 200.5, cut to 200.
    const float y = std::trunc(std::ldexp(static_cast<float>(lrand48()), -31) * heights + lowest);
    node.setY(y);
    node.runAction(act::sequence({act::delay(delay), act::moveTo(number("EndDuration"), {integer("EndX"), y}),
                                  act::moveTo(number("StartDuration"), {integer("StartX"), y}),
                                  act::call(guarded(this, [this, &node] { cross(node, 0); }))}));
}

void SequenceMoveToAndChangePositionY::removeAll() { director().scheduler().stopAllActions(); }

// Only the rise and a pause at the top; coming down takes another action. The height is added to
// where the node stands once its running actions have stopped.
void JumpAction::actOn(StageNode& node) {
    node.setRotation(number("RotationTo"));
    node.stopAllActions();
    node.runAction(act::sequence({act::moveTo(number("RiseTime"), node.position() + Vec2(0, number("RiseHeight"))),
                                  act::delay(number("JumpDelayTime"))}));
}

void FallAction::actOn(StageNode& node) {
    // FallTimeParam is a speed: from y 300 at 150 the fall takes 2 seconds. Zero gives a time of 0
    // in place of a division by zero.
    const float speed = number("FallTimeParam");
    const float seconds = speed != 0 ? node.y() / speed : 0;
    node.stopAllActions();
    node.runAction(act::together(
        {act::rotateTo(seconds, number("RotationTo")), act::moveTo(seconds, {node.x(), number("FallTo")})}));
}

void AddAccToPositionY::actOn(StageNode& node) {
    StageNode::Attributes* attributes = node.attributes(text("ComName"));
    if (!attributes) return;
    // The speed lives in the node's attributes, so it carries over from call to call. Only the
    // acceleration is scaled by the frame time: 10 at frames of 0.1 seconds lowers the node by 1,
    // then by 2.
    float& speed = (*attributes)[text("Key")];
    speed += number("Acceleration") * director().deltaTime();
    node.setY(node.y() - speed);
}

void FadeActions::actOn(StageNode& node) {
    const bool fadesIn = integer("FadeType") == 0;
    node.setCascadesOpacity(true);
    // The fade's starting opacity is set at once, whatever the node had before. A missing FadeType
    // reads as 0 and fades in.
    node.setOpacity(fadesIn ? 0 : 255);
    node.runAction(fadesIn ? act::fadeIn(number("Duration")) : act::fadeOut(number("Duration")));
}
