/*
 * Turns touches on a node into presses, taps and callbacks, and handles cloning and grey drawing.
 * A touch that begins on the widget is claimed, and its later phases come to the same listener.
 * Each phase is relayed to the widgets above before the press is judged, because one of them may
 * call cancelPress() during the relay.
 */
#include "engine/widgets/Widget.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

Widget::Widget() { setAnchor(anchor::Middle); }

Widget::Widget(const Widget& other)
    : Node(other), _callback(other._callback), _bright(other._bright), _focused(other._focused) {
    // The listener's handlers hold the original's `this`, so the copy registers its own instead of
    // taking over the id. It also starts unpressed.
    setTouchEnabled(other.isTouchEnabled());
}

void Widget::setTouchEnabled(bool enabled) {
    // A second registration would overwrite the id of the first, which could then no longer be
    // removed.
    if (enabled == isTouchEnabled()) return;
    _pressed = false;
    if (!enabled) return removeTouchListener(std::exchange(_listener, 0));
    _listener = addTouchListener({.began = [this](const Touch& t) { return touchBegan(t); },
                                  .moved = [this](const Touch& t) { touchMoved(t); },
                                  .ended = [this](const Touch& t) { touchFinished(t, TouchPhase::Ended); },
                                  .cancelled = [this](const Touch& t) { touchFinished(t, TouchPhase::Cancelled); }});
}

void Widget::onTap(TapCallback callback) {
    setTouchEnabled(true);
    // This fills the same slot as setTouchCallback(), so whichever is called last replaces the
    // other.
    setTouchCallback([callback = std::move(callback)](Widget& sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended) callback(sender);
    });
}

void Widget::setEnabled(bool enabled) {
    setBright(enabled);
    setTouchEnabled(enabled);
}

Ref<Widget> Widget::cloneTree() {
    const Ref<Widget> result = copy();
    for (const auto& child : container().children()) {
        // Children that are not widgets are passed over. Each clone arrives with its own subtree
        // complete, and adoptClone() lets a subclass decide where it goes.
        if (auto* widget = dynamic_cast<Widget*>(child.get())) result->adoptClone(widget->cloneTree());
    }
    return result;
}

void Widget::relayTouch(TouchPhase phase, const Touch& touch, Widget* sender) {
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        // Goes to the nearest widget above, skipping plain nodes. This base version only passes
        // the touch on, and it ends quietly where no widget is left.
        if (auto* widget = dynamic_cast<Widget*>(ancestor)) return widget->relayTouch(phase, touch, sender);
    }
}

void Widget::cancelPress() {
    _pressed = false;
    // Clearing _pressed is not enough, since the next move over the widget would set it again.
    // This flag holds until a new touch begins.
    _pressCancelled = true;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    // Both flags are set before the relay, so that a cancelPress() made during it is not
    // overwritten.
    _pressed = true;
    _pressCancelled = false;
    relayTouch(TouchPhase::Began, touch, this);
    if (_callback && director().hooks().button) director().hooks().button(0);
    report(TouchPhase::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    relayTouch(TouchPhase::Moved, touch, this);
    // Sliding off the widget releases the press and sliding back restores it, unless it was
    // cancelled.
    _pressed = !_pressCancelled && hitTest(touch.location);
    report(TouchPhase::Moved);
}

void Widget::touchFinished(const Touch& touch, TouchPhase phase) {
    relayTouch(phase, touch, this);
    // A widget that moves by itself under a resting finger still counts as tapped.
    const bool onWidget = touch.location == touch.previous || hitTest(touch.location);
    // The press is cleared before onTapped() and the callback run, so both see the widget
    // unpressed.
    const bool tapped = std::exchange(_pressed, false) && phase == TouchPhase::Ended && onWidget;
    if (tapped) onTapped();
    report(tapped ? TouchPhase::Ended : TouchPhase::Cancelled);
}

// Through a copy, because the callback may replace itself.
void Widget::report(TouchPhase phase) {
    if (const TouchCallback callback = _callback) callback(*this, phase);
}

void Widget::onExit() { _pressed = false; }

void Widget::drawTree(const DrawContext& context, const DrawContext& childContext) {
    if (_bright) return Node::drawTree(context, childContext);
    DrawContext own = context;
    DrawContext children = childContext;
    // The widget's own drawing takes the grey program directly, while its children get it as a
    // forced one. Both contexts are copies, so the caller's stay as they were.
    own.program = children.forcedProgram = programs::get(programs::Grey);
    Node::drawTree(own, children);
}

}  // namespace eng
