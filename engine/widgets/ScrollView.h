#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Panel.h"

namespace eng {

enum class ScrollDirection { Vertical, Horizontal, Both };
enum class ScrollEvent { Scrolling, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

// A window on a larger inner panel, which holds the children and follows the finger with inertia and bounce.
// Children out of view are neither drawn nor touched.
class ScrollView : public Panel {
public:
    ScrollView();

    ScrollDirection direction() const { return _direction; }
    void setDirection(ScrollDirection direction) { _direction = direction; }
    void setBounces(bool bounces) { _bounces = bounces; }
    void setSize(Size size) override;

    // Its position runs from (0, view height - inner height), showing the top left, to (view width - inner width, 0).
    Panel& inner();
    // Never less than the view's size. The top left of what is shown stays in place.
    void setInnerSize(Size size);
    // Lays out what has changed. It happens by itself before the view is drawn or scrolled.
    virtual void refresh() {}

    // Percentages count from the top and from the left, along the view's direction.
    void jumpToPercent(float percent) { scrollToPercent(percent, 0); }
    void scrollToPercent(float percent, float seconds);
    float percent();
    // Moves the inner panel there, as far as it can go.
    void scrollTo(Vec2 innerPosition, float seconds = 0);
    bool isTouched() const { return _touched; }
    // Following the finger, coasting or on its way somewhere.
    bool isMoving() const { return _dragging || _glide || _velocity != Vec2(0); }

    Subscription onScroll(std::function<void(ScrollEvent)> listener) { return _scrolled.connect(std::move(listener)); }
    void relayTouch(TouchPhase phase, const Touch& touch, Widget* sender) override;

protected:
    ScrollView(const ScrollView& other);

    Ref<Widget> copy() const override { return new ScrollView(*this); }
    Node& container() override { return *_inner; }
    void update(float dt) override;
    void onExit() override;
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;

    // The finger has let go after dragging by `travel`, at `velocity` points a second.
    virtual void onRelease(Vec2 travel, Vec2 velocity);
    // A scrollTo() has arrived.
    virtual void onArrive() {}
    virtual void onItemRemoved(Node&) {}

private:
    class Inner;
    struct Glide {
        Vec2 from, to;
        float seconds;
        float elapsed = 0;
    };

    Vec2 axes() const;
    Vec2 clamped(Vec2 innerPosition) const;
    void moveInner(Vec2 position);
    void drag(const Touch& touch, Widget* sender);
    void coast(float dt);

    Panel* _inner;
    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounces = true;
    bool _touched = false;
    bool _dragging = false;
    Vec2 _velocity{0, 0};
    Vec2 _frameTravel{0, 0};
    std::optional<Glide> _glide;
    Signal<ScrollEvent> _scrolled;
};

}  // namespace eng
