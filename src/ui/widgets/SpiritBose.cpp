/*
 * Shows an animated figure that follows the finger and reports presses and taps to one callback
 * shared by all instances. Its place is saved on exit and taken up by the next figure.
 */
#include "ui/widgets/SpiritBose.h"

namespace {

constexpr eng::Vec2 EdgeMargin{10, 30};
constexpr eng::Vec2 FirstPlace{34, 40};  // wholly in the window
constexpr float DragDistance = 20;

}  // namespace

bool SpiritBose::init() {
    pInstance = this;
    _armature = addChild(eng::Armature::create("scenes/quorvel_guide/feixing.ExportJson", "feixing"));
    _armature->play(0, eng::Armature::Loop::Forever);
    // Zero means that no place was saved yet: moveTo() keeps every place at least 10 and 30 points
    // from the edges.
    moveTo(pLastPoint == eng::Vec2(0) ? FirstPlace : pLastPoint);
    _armature->addTouchListener({.began = [this](const eng::Touch& touch) { return press(touch); },
                                 .moved = [this](const eng::Touch& touch) { drag(touch); },
                                 .ended = [this](const eng::Touch& touch) { lift(touch); }});
    return true;
}

void SpiritBose::moveTo(eng::Vec2 point) {
    _armature->setPosition(glm::clamp(point, EdgeMargin, eng::windowSize().vec() - EdgeMargin));
}

bool SpiritBose::press(const eng::Touch& touch) {
    if (!_touchable || !_armature->hitTest(touch.location)) return false;
    _dragged = false;
    // This comes before it is known whether the touch becomes a drag.
    if (pSpiritCb) pSpiritCb(Pressed);
    return true;
}

// It is the finger's travel that counts, so that a shaky tap on her wing is still a tap.
void SpiritBose::drag(const eng::Touch& touch) {
    moveTo(_armature->position() + touch.delta());
    const eng::Vec2 travel = glm::abs(touch.location - touch.start);
    // Judged anew on each move, so a finger that goes out 50 points and returns to within 20 can
    // still tap.
    _dragged = std::max(travel.x, travel.y) > DragDistance;
}

void SpiritBose::lift(const eng::Touch& touch) {
    if (!_dragged && _armature->hitTest(touch.location) && pSpiritCb) pSpiritCb(Tapped);
}
