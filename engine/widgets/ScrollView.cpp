/*
 * Moves an inner panel behind a clipped view. Touches reach drag(), which moves the panel directly
 * and gathers travel; update() turns that into a speed, then runs a glide or lets the panel coast
 * once the finger is gone. Drags, glides and coasting go through moveInner(), which tells the
 * listeners. Positions are those of the inner panel's bottom left corner, so its y is lowest when
 * the top is shown.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

namespace eng {
namespace {

constexpr float DragThreshold = 8;      // points the finger moves before a tap becomes a drag
constexpr float PullResistance = 0.4f;  // share of the finger's move that counts beyond an end
constexpr float Friction = 3.5f;        // decay of the speed, per second
constexpr float EndFriction = 30;       // the same beyond an end
constexpr float SpringRate = 12;        // decay of the distance beyond an end
// In points a second; an axis slower than this stops, which lets isMoving() become false.
constexpr float RestingSpeed = 12;
constexpr float FastestSpeed = 3500;
constexpr float CullMargin = 40;  // badges may stick out of a child that is itself out of view

}  // namespace

class ScrollView::Inner : public Panel {
public:
    explicit Inner(ScrollView& view) : _view(view) {
        setChildFilter([this](const Node& child) {
            // The view's rectangle as the inner panel sees it, widened by the margin on each side.
            const Rect shown = Rect::around(_view.size().centre() - position(),
                                            {_view.width() + 2 * CullMargin, _view.height() + 2 * CullMargin});
            // A child without a size passes, since its bounds say nothing about what it holds.
            return child.contentRect().empty() || child.bounds().overlaps(shown);
        });
    }

private:
    void onChildRemoved(Node& child) override { _view.onItemRemoved(child); }

    ScrollView& _view;
};

ScrollView::ScrollView() {
    attach(_inner = new Inner(*this));
    setClipping(true);
    setTouchEnabled(true);
    scheduleUpdate();
}

ScrollView::ScrollView(const ScrollView& other) : Panel(other), _direction(other._direction), _bounces(other._bounces) {
    // An Inner refers to its own view, so the copy needs a new one. Listeners, touch and motion
    // are not taken over: the copy starts at rest at the same place.
    attach(_inner = new Inner(*this));
    _inner->setSize(other._inner->size());
    _inner->setPosition(other._inner->position());
    scheduleUpdate();
}

void ScrollView::setSize(Size size) {
    const Vec2 growth = size.vec() - this->size().vec();
    // Read before the view's size changes. An inner panel that just fills the view grows and
    // shrinks with it; a different size is kept.
    const Size content = _inner->size() == this->size() ? size : _inner->size();
    Panel::setSize(size);
    // Keeps the top in place: with an inner height of 1000, a view growing from 300 to 400 moves y
    // from -700 to -600.
    _inner->setY(_inner->y() + growth.y);
    setInnerSize(content);
}

Panel& ScrollView::inner() {
    refresh();
    return *_inner;
}

void ScrollView::setInnerSize(Size size) {
    const Size grown{std::max(size.width, width()), std::max(size.height, height())};
    // Growth goes downwards, so y falls by as much as the height rises.
    const Vec2 position = _inner->position() - Vec2(0, grown.height - _inner->height());
    _inner->setSize(grown);
    // Clamping during a drag would snap a panel pulled beyond its end out from under the finger.
    _inner->setPosition(_dragging ? position : clamped(position));
}

Vec2 ScrollView::axes() const {
    // 1 for an axis that scrolls and 0 for one that is locked, to be used as a factor.
    return {_direction != ScrollDirection::Vertical, _direction != ScrollDirection::Horizontal};
}

Vec2 ScrollView::clamped(Vec2 position) const {
    // setInnerSize() keeps the inner panel at least as large as the view, so the lower limit is
    // not above 0.
    return glm::clamp(position, size().vec() - _inner->size().vec(), Vec2(0));
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const Vec2 range = inner().size().vec() - size().vec();
    // With a range of 700, 25 percent gives y = -525. The mix below leaves a locked axis where it
    // is.
    const Vec2 target(-range.x * percent / 100, -range.y * (1 - percent / 100));
    scrollTo(glm::mix(_inner->position(), target, axes()), seconds);
}

float ScrollView::percent() {
    const Vec2 range = inner().size().vec() - size().vec();
    if (_direction == ScrollDirection::Horizontal) return range.x > 0 ? -100 * _inner->x() / range.x : 0;
    return range.y > 0 ? 100 * (1 + _inner->y() / range.y) : 0;
}

void ScrollView::scrollTo(Vec2 innerPosition, float seconds) {
    refresh();
    _velocity = {0, 0};
    _glide.reset();
    if (seconds > 0) {
        _glide = {_inner->position(), clamped(innerPosition), seconds};
    } else {
        // A move without a duration emits no scroll event and does not call onArrive().
        _inner->setPosition(clamped(innerPosition));
    }
}

void ScrollView::moveInner(Vec2 position) {
    const Vec2 before = _inner->position();
    if (position == before) return;
    _inner->setPosition(position);
    _scrolled.emit(ScrollEvent::Scrolling);

    const Vec2 low = size().vec() - _inner->size().vec();
    // An end is reported on arriving from inside or on leaving it outwards, not on springing back:
    // with low at -700, -690 to -700 counts but -720 to -700 does not.
    if (position.y <= low.y && before.y >= low.y && position.y < before.y) _scrolled.emit(ScrollEvent::ReachedTop);
    if (position.y >= 0 && before.y <= 0 && position.y > before.y) _scrolled.emit(ScrollEvent::ReachedBottom);
    if (position.x >= 0 && before.x <= 0 && position.x > before.x) _scrolled.emit(ScrollEvent::ReachedLeft);
    if (position.x <= low.x && before.x >= low.x && position.x < before.x) _scrolled.emit(ScrollEvent::ReachedRight);
}

void ScrollView::relayTouch(TouchPhase phase, const Touch& touch, Widget* sender) {
    if (isTouchEnabled() && phase == TouchPhase::Began) {
        _touched = true;
        _velocity = _frameTravel = {0, 0};
    } else if (_touched && phase == TouchPhase::Moved) {
        drag(touch, sender);
    } else if (std::exchange(_touched, false) && std::exchange(_dragging, false)) {
        onRelease(toLocal(touch.location) - toLocal(touch.start), _velocity);
    }
    // While this view is dragged, the views around it stay where they are.
    if (!_dragging) Panel::relayTouch(phase, touch, sender);
}

void ScrollView::drag(const Touch& touch, Widget* sender) {
    Vec2 move = toLocal(touch.location) - toLocal(touch.previous);
    if (!_dragging) {
        // Measured from the start of the touch, so the first move of a drag includes the points
        // spent on the threshold.
        move = toLocal(touch.location) - toLocal(touch.start);
        const float along = glm::length(move * axes());
        // In a vertical view a move of (3, 10) starts a drag, while (12, 10) goes more across than
        // along and does not.
        if (along < DragThreshold || along < glm::length(move * (1.0f - axes()))) return;
        _dragging = true;
        _glide.reset();
        // Keeps the pressed widget from taking the end of the drag as a tap.
        if (sender) sender->cancelPress();
    }
    move *= axes();
    _frameTravel += move;

    const Vec2 from = inner().position();
    const Vec2 within = clamped(from + move);
    // Undoing the resistance first makes the pull depend on the finger's total travel: 50 points
    // beyond an end show as 20, and 25 more make it 75, shown as 30.
    const Vec2 beyond = (from - clamped(from)) / PullResistance;  // as the finger has travelled it
    const Vec2 unresisted = clamped(from) + beyond + move;
    moveInner(_bounces ? glm::mix(clamped(unresisted), unresisted, PullResistance) : within);
}

void ScrollView::onRelease(Vec2, Vec2 velocity) { _velocity = glm::clamp(velocity, -FastestSpeed, FastestSpeed); }

void ScrollView::update(float dt) {
    refresh();
    if (_dragging) {
        // Smoothed over a few frames; a finger that has come to rest throws nothing.
        if (dt > 0) _velocity = glm::mix(_velocity, std::exchange(_frameTravel, {0, 0}) / dt, 0.4f);
    } else if (_glide) {
        _glide->elapsed += dt;
        const Glide glide = *_glide;
        const bool arrived = glide.elapsed >= glide.seconds;
        // Cleared before the listeners run, so that a scrollTo() from one of them keeps its new
        // glide.
        if (arrived) _glide.reset();
        moveInner(arrived ? glide.to
                          : glm::mix(glide.from, glide.to, applyEase(Ease::Out, glide.elapsed / glide.seconds)));
        if (arrived) onArrive();
    } else if (!_touched) {
        coast(dt);
    }
}

void ScrollView::coast(float dt) {
    Vec2 position = _inner->position() + _velocity * dt;
    const Vec2 limit = clamped(position);
    for (const int axis : {0, 1}) {
        const float beyond = position[axis] - limit[axis];
        // The exponential makes the decay over a given time the same at any frame rate.
        _velocity[axis] *= std::exp(-(beyond != 0 ? EndFriction : Friction) * dt);
        if (std::abs(_velocity[axis]) < RestingSpeed) _velocity[axis] = 0;
        // Without bounce nothing is left beyond the limit. With it, 10 points shrink to about 8.2
        // in a sixtieth of a second, and under half a point the panel snaps to the end.
        const float left = _bounces ? beyond * std::exp(-SpringRate * dt) : 0;
        position[axis] = limit[axis] + (std::abs(left) < 0.5f ? 0 : left);
    }
    moveInner(position);
}

void ScrollView::onExit() {
    Panel::onExit();
    // A touch cut off by leaving would otherwise hold back coasting in update().
    _touched = _dragging = false;
}

void ScrollView::drawTree(const DrawContext& context, const DrawContext& childContext) {
    // Layout must come before the children are drawn, as the child filter goes by their bounds.
    refresh();
    Panel::drawTree(context, childContext);
}

}  // namespace eng
