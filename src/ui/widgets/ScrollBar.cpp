/*
 * Draws a bar whose length and place follow a scroll view's content. A scroll event shows it at
 * full opacity and places it; update() then waits for the list to rest before it starts the fade.
 */
#include "ui/widgets/ScrollBar.h"

#include "engine/actions/Actions.h"

namespace {

constexpr const char* FadeTimer = "fade";
constexpr float RestSeconds = 1;
constexpr float FadeSeconds = 0.5f;
constexpr float ShortestShare = 0.01f;  // of the picture's height

// The share of the track that the bar fills; `below` is how much of the content lies under the view.
float shareInView(float view, float content, float below) {
    // Above 0 only when the content is pulled past an end. A view of 100 over 400, pulled 20 too
    // far, fills 100/420 * 0.8, about 0.19 of the track instead of 0.25, so the bar shrinks under
    // the pull.
    const float overPull = std::max(below - (content - view), -below);
    if (overPull <= 0) return view / content;
    return view / (content + overPull) * (1 - overPull / view);
}

}  // namespace

ScrollBar::ScrollBar(eng::ScrollView* list, BarDirection direction, int count)
    : _list(list), _bar(eng::Sprite::create("37.png")), _direction(direction), _empty(count == 0) {
    _scrolling = list->onScroll([this](eng::ScrollEvent) { ScrollViewEvent(); });
    _bar->setOpacity(0);
    jumpToPercentVertical(0);
    scheduleUpdate();
}

void ScrollBar::restart(float percent) {
    _empty = false;
    _bar->setOpacity(0);
    jumpToPercentVertical(percent);
}

void ScrollBar::jumpToPercentVertical(float percent) {
    if (_list) _list->jumpToPercent(percent);
    scroll();
}

void ScrollBar::scroll() {
    if (!_list) return;
    // The list may get its parent after the bar is made, so this is tried on each call until the
    // bar has one.
    if (_list->parent() && !_bar->parent()) _list->parent()->addChild(_bar, _list->zOrder());
    const float view = _list->height();
    const float content = _empty ? view : _list->inner().height();
    const float below = -_list->inner().y();
    const float range = content - view;
    // With a view of 100 over 400 and 75 below, the place is 0.75. On a track of 100 the bar is
    // then 25 long, its middle 68.75 under the top.
    _place = range > 0 ? std::clamp(1 - below / range, 0.0f, 1.0f) : 0;

    const eng::Rect box = _list->bounds();
    const eng::Size natural = _bar->picture().size();
    const float track = box.height - 2 * _margin;
    const float length = range > 0 ? track * shareInView(view, content, below) : 0;
    const bool shows = length >= natural.height * ShortestShare;
    _bar->setScaleY(shows ? 1 : 0);
    if (shows) _bar->setSize({natural.width, length});
    _bar->setPosition({_direction == BarDirection::Left ? box.x : box.right(),
                       box.top() - _margin - length / 2 - (track - length) * _place});
}

void ScrollBar::setScrollVisible(bool visible) {
    // Remembered because update() sets the visibility anew each frame.
    _enabled = visible;
    _bar->setVisible(visible);
}

void ScrollBar::ScrollViewEvent() {
    // A fade still running would go on dimming the bar.
    _bar->stopAllActions();
    _bar->setOpacity(255);
    holdOffFade();
    scroll();
}

void ScrollBar::holdOffFade() {
    unschedule(FadeTimer);
    _fadeArmed = false;
}

void ScrollBar::update(float) {
    _bar->setVisible(_enabled && _list && _list->isVisible());
    if (_list && _list->isTouched()) return holdOffFade();
    // Only the first quiet frame sets the timer; a touch or scroll clears the flag, and the full
    // second starts over.
    if (std::exchange(_fadeArmed, true)) return;
    scheduleOnce(FadeTimer, RestSeconds, [this] { scheduleScroll(); });
}

void ScrollBar::scheduleScroll() { _bar->runAction(eng::act::fadeOut(FadeSeconds)); }
