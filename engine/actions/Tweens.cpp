/*
 * Makes the timed actions that change a node's position, scale, rotation, skew, opacity or colour,
 * all from one class and a pair of functions. At each start the plan reads the node and returns a
 * step that holds the starting values; that step then gets the eased progress every frame. Steps
 * keep a reference to the node, so it must outlive the run. Actions made without a reverse
 * function give null from reverse(), and so does a composite that contains one.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace eng::act {
namespace {

// A timed action made of functions: at each start, `plan` looks at the node and gives what to do every frame.
class Tween : public TimedAction {
public:
    using Step = std::function<void(float)>;
    using Plan = std::function<Step(Node&)>;
    using Reverse = std::function<Timed()>;

    Tween(float seconds, Plan plan, Reverse reverse = {})
        : TimedAction(seconds), _plan(std::move(plan)), _reverse(std::move(reverse)) {}

    // The copy takes over the ease and the functions; the progress and step copied with them are
    // set anew by start().
    Ref<Action> clone() const override { return make<Tween>(*this); }
    Ref<Action> reverse() const override { return _reverse ? _reverse() : nullptr; }

private:
    // A fresh step at each start drops the values noted in the last run, so a repeated moveBy()
    // goes on from where the node is.
    void prepare() override { _step = _plan(target()); }
    void update(float progress) override { _step(progress); }

    Plan _plan;
    Reverse _reverse;
    Step _step;
};

// Moves along a path of offsets, keeping whatever else moves the node meanwhile.
Tween::Step follow(Node& node, Vec2 offset, float jumpHeight = 0, int jumps = 0) {
    // `base` and `last` change from frame to frame, hence the mutable lambda.
    return [=, &node, base = node.position(), last = node.position()](float t) mutable {
        // Progress within the current jump: with 2 jumps, t = 0.25 gives 0.5, the top of the
        // first. At t = 1 it is 0, so the node lands exactly on the offset.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // Whatever moved the node since the last frame goes into the base; without this the next
        // setPosition() would wipe it out.
        base += node.position() - last;
        last = base + offset * t + Vec2(0, 4 * jumpHeight * hop * (1 - hop));
        node.setPosition(last);
    };
}

// Sets the scale outright each frame, so unlike moves, two of these on one node do not add up.
Tween::Step scaling(Node& node, Vec2 to) {
    return [&node, from = node.scale(), to](float t) { node.setScale(glm::mix(from, to, t)); };
}

Tween::Step turning(Node& node, float by) {
    return [&node, from = node.rotation(), by](float t) { node.setRotation(from + by * t); };
}

Tween::Step skewing(Node& node, Vec2 to) {
    return [&node, from = node.skew(), to](float t) { node.setSkew(glm::mix(from, to, t)); };
}

uint8_t mixByte(int from, int to, float t) {
    // Ease::BackOut takes t up to about 1.1. From 0 to 255 that makes about 280, which would wrap
    // round in a byte without the clamp.
    return static_cast<uint8_t>(std::clamp<long>(std::lround(from + (to - from) * t), 0, 255));
}

Timed fade(float seconds, int to, Tween::Reverse reverse) {
    const auto plan = [to](Node& node) {
        return [&node, from = node.opacity(), to](float t) { node.setOpacity(mixByte(from, to, t)); };
    };
    return make<Tween>(seconds, plan, std::move(reverse));
}

}  // namespace

Timed moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Timed moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Timed jumpTo(float seconds, Vec2 position, float height, int jumps) {
    // The offset is fixed at the start: going from x = 100 to 300 while another action adds 50
    // ends at 350.
    return make<Tween>(seconds, [=](Node& node) { return follow(node, position - node.position(), height, jumps); });
}

Timed jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    const auto plan = [=](Node& node) { return follow(node, offset, height, jumps); };
    return make<Tween>(seconds, plan, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Timed scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Timed scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Tween>(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Timed scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Timed scaleBy(float seconds, float factorX, float factorY) {
    const auto plan = [=](Node& node) { return scaling(node, node.scale() * Vec2(factorX, factorY)); };
    // A factor of 2 is undone by 0.5. Zero has no inverse, so 1 stands in and leaves that axis as
    // it is.
    const auto undo = [](float factor) { return factor != 0 ? 1 / factor : 1; };
    return make<Tween>(seconds, plan, [=] { return scaleBy(seconds, undo(factorX), undo(factorY)); });
}

Timed rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees the difference of -340
        // becomes 20, and the turn runs from -10 to 10.
        const float by = std::remainder(degrees - node.rotation(), 360.0f);
        node.setRotation(degrees - by);  // the same angle, from which the turn ends on the very number asked for
        return turning(node, by);
    });
}

Timed rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 makes two full turns.
    const auto plan = [=](Node& node) { return turning(node, degrees); };
    return make<Tween>(seconds, plan, [=] { return rotateBy(seconds, -degrees); });
}

Timed skewTo(float seconds, Vec2 degrees) {
    return make<Tween>(seconds, [=](Node& node) { return skewing(node, degrees); });
}

Timed skewBy(float seconds, Vec2 degrees) {
    const auto plan = [=](Node& node) { return skewing(node, node.skew() + degrees); };
    return make<Tween>(seconds, plan, [=] { return skewBy(seconds, -degrees); });
}

Timed fadeTo(float seconds, int opacity) { return fade(seconds, opacity, {}); }

// Reversing fades to 0, not back to the opacity found at the start.
Timed fadeIn(float seconds) {
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Timed fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Timed tintTo(float seconds, Color to) {
    return make<Tween>(seconds, [to](Node& node) {
        return [&node, from = node.color(), to](float t) {
            node.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
        };
    });
}

Timed delay(float seconds) {
    // Built on tween(), a delay has a reverse and does not keep a sequence from being reversed.
    return tween(seconds, [](float) {});
}

Timed tween(float seconds, std::function<void(float)> update) {
    // The reversed action calls the same function with progress from 1 down to 0. Unlike in
    // call(), the function must not be empty.
    const auto backwards = [=] { return tween(seconds, [update](float t) { update(1 - t); }); };
    return make<Tween>(
        seconds, [update](Node&) { return update; }, backwards);
}

Timed eased(Ease ease, Timed action) {
    // Changes the given action itself and returns it, not a copy; it must not be null.
    action->setEase(ease);
    return action;
}

}  // namespace eng::act
