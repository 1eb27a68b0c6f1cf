/*
 * Tells a trigger whether its conditions are met. TimeElapsed and ArmatureActionState set _holds
 * from a callback begun in init(), and detect() only reads it back; nothing here clears it again.
 * The others keep no state and measure the tagged nodes afresh at each detect().
 */
#include "scripting/triggers/Conditions.h"

#include "engine/app/Director.h"
#include "engine/armature/Armature.h"

using namespace eng;

bool TimeElapsed::init() {
    _timer = director().scheduler().every(0, [this](float dt) { update(dt); });
    return true;
}

// No time is counted while the trigger already detects. The total must be exceeded, not just
// reached: with TotalTime 1 and steps of 0.5, it holds at the third step, at 1.5.
void TimeElapsed::update(float dt) {
    if (trigger() && trigger()->detect()) return;
    _elapsed += dt;
    if (_elapsed <= number("TotalTime")) return;
    _elapsed = 0;
    _holds = true;
}

// Without the node or its armature, init() still succeeds, but the condition never holds. A
// missing ActionType reads as -1, so it is not taken for event 0.
bool ArmatureActionState::init() {
    const StageNode* node = taggedNode();
    if (auto* armature = node ? node->render<Armature>(text("componentName")) : nullptr) {
        _watching = armature->observeMovements([this](MovementEvent event, const std::string& movement) {
            _holds |= static_cast<int>(event) == integer("ActionType", -1) && movement == text("AnimationName");
        });
    }
    return true;
}

bool NodeInRect::detect() {
    const Node* node = taggedNode();
    if (!node) return false;
    // Fractions are dropped before comparing: at x 110.9 with an origin of 100, the distance is
    // 10, which a sizeWidth of 10 still admits.
    const Vec2 distance = glm::abs(glm::trunc(node->position() - point("originX", "originY")));
    const Vec2 reach = point("sizeWidth", "sizeHeight");
    return distance.x <= reach.x && distance.y <= reach.y;
}

bool NodeVisible::detect() {
    const Node* node = taggedNode();
    return node && node->isVisible() == (integer("Visible") != 0);
}

// A component sits at its node's origin, so both rectangles are centred on node plus component.
bool RectangleCollisionTest::detect() {
    const auto boxOf = [this](const StageNode* node, const std::string& side) -> std::optional<Rect> {
        const Node* shape = node ? node->render(text("ComName_" + side)) : nullptr;
        if (!shape) return std::nullopt;
        // The offsets enlarge the box around its centre; they do not shift it.
        const Vec2 size = shape->size().vec() + point(side + "OffsetX", side + "OffsetY");
        return Rect::around(node->position() + shape->position(), {size.x, size.y});
    };
    const auto a = boxOf(taggedNode("Tag_A"), "A");
    if (!a) return false;
    for (const int tag : parseTagList(text("Tags"))) {
        const auto b = boxOf(stage::nodeByTag(tag), "B");
        if (!b) return false;
        const Vec2 apart = glm::abs(a->centre() - b->centre());
        // Edges that just meet count: boxes 40 and 60 wide touch at 50 apart.
        if (apart.x <= (a->width + b->width) / 2 && apart.y <= (a->height + b->height) / 2) return true;
    }
    return false;
}
