#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

// The edge of the list that the bar stands on.
enum class BarDirection { Left = 0, Right = 1 };

// Shows which part of a list is in view, and fades once it rests. The screen adds it; it draws on the list's parent.
class ScrollBar : public eng::Node {
public:
    ScrollBar(eng::ScrollView* list, BarDirection direction, int count);
    // With a count of 0 the list is taken to have nothing to scroll.
    static eng::Ref<ScrollBar> create(eng::ScrollView* list, BarDirection direction = BarDirection::Right,
                                      int count = 1) {
        return eng::make<ScrollBar>(list, direction, count);
    }

    // After the list has been refilled: back to the top, or to where it was.
    void reloadScroll() { restart(0); }
    void refreshScroll() { restart(getPercentage()); }
    void jumpToPercentVertical(float percent);
    // Places the bar where the list is now.
    void scroll();

    float getPercentage() const { return _place * 100; }
    void setScrollVisible(bool visible);
    // Keeps that many points free at each end of the track.
    void setBarPoint(int margin) { _margin = static_cast<float>(margin); }
    eng::Sprite& bar() const { return *_bar; }

protected:
    void update(float dt) override;
    void onExit() override { _bar->setOpacity(0); }

private:
    void restart(float percent);
    void ScrollViewEvent();
    // The list has rested long enough: the bar fades.
    void scheduleScroll();
    void holdOffFade();

    eng::Weak<eng::ScrollView> _list;
    eng::Ref<eng::Sprite> _bar;
    eng::Subscription _scrolling;
    BarDirection _direction;
    bool _empty;
    bool _enabled = true;
    bool _fadeArmed = false;
    float _margin = 0;
    float _place = 0;  // 0 at the top, 1 at the bottom
};
