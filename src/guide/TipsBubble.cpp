/*
 * Builds a bubble from its layout, places it beside the hole according to the type, and then
 * pushes its box and words back inside the window. The arrow is left out of that push, so it stays
 * in line with the hole.
 */
#include "guide/TipsBubble.h"

#include "core/StudioUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Text.h"

namespace act = eng::act;

namespace {

namespace tag {
enum { Box = 5, Arrow = 6, Text = 7 };
}

struct Placement {
    eng::Vec2 direction;  // from the hole
    eng::Vec2 offset;     // from the hole's edge to the bubble's middle
    eng::Vec2 arrowPosition;
    float arrowRotation;
};

// By TipsType.
constexpr Placement Placements[] = {
    {{0, -1}, {0, -135}, {240, 260}, 180},
    {{0, 1}, {0, 135}, {240, 50}, 0},
    {{1, 0}, {195, -45}, {70, 180}, 90},
    {{-1, 0}, {-195, -45}, {410, 180}, 270},
};

constexpr float BounceDistance = 6;
constexpr float BounceSeconds = 0.2f;

// Gives the move that brings the box fully inside. In a window 800 by 480, a box 300 by 200
// centred at (100, 240) must have its centre at x 150 or more, so the result is (50, 0). The box
// must not be larger than the window, or the clamp's limits would cross.
eng::Vec2 shiftIntoWindow(const eng::Rect& box) {
    const eng::Vec2 half = box.size().centre();
    return glm::clamp(box.centre(), half, eng::windowSize().vec() - half) - box.centre();
}

}  // namespace

eng::Ref<eng::Widget> createTipsBubble(const std::string& text, const GuideSpot& spot, TipsType side) {
    // The type is the index, so the table must keep the order of the enum's first four values.
    const Placement& placement = Placements[static_cast<int>(side)];
    const auto bubble = StudioUtils::widgetFromJsonFile("scenes/quorvel_guide/quorvel_guide_1.ExportJson");
    bubble->setAnchor(eng::anchor::Middle);
    // For Above, a hole at (400, 200) with radius 40 puts the middle at (400, 200 + 40 + 135) =
    // (400, 375).
    bubble->setPosition(spot.point + placement.direction * static_cast<float>(spot.radius) + placement.offset);

    eng::Node& box = bubble->get(tag::Box);
    auto& words = bubble->get<eng::Text>(tag::Text);
    words.setText(text);
    const eng::Vec2 shift = shiftIntoWindow(box.worldBounds());
    box.setPosition(box.position() + shift);
    words.setPosition(words.position() + shift);

    eng::Node& arrow = bubble->get(tag::Arrow);
    arrow.setPosition(placement.arrowPosition);
    arrow.setRotation(placement.arrowRotation);
    // The absolute value drops the direction's sign, so Below and Above both bounce by (0, 6). The
    // opposite move that follows brings the arrow back without drift.
    const eng::Vec2 bounce = glm::abs(placement.direction) * BounceDistance;
    arrow.runAction(
        act::forever(act::sequence({act::moveBy(BounceSeconds, bounce), act::moveBy(BounceSeconds, -bounce)})));
    return bubble;
}
