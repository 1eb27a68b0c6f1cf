/*
 * Shows a window onto the list of entries and moves it one entry at a time. _current says which
 * entry is lowest in view, and loadMoveActive builds the cards around it. A drag goes through
 * checkChildInfo and slideIfDragged to MoveActive, which animates the existing cards and sets a
 * timer that rebuilds them one entry further. From the start of a slide until that rebuild, _busy
 * holds off further slides.
 */
#include "modes/arena/LadderArc.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "modes/arena/RivalCard.h"

using namespace eng;
using rival_card::Places;

namespace {

constexpr int LowestVisiblePlace = 5;
constexpr float TapTravel = 5;
constexpr float StepWhileMoving = 50;
constexpr float StepOnRelease = 20;
constexpr float OrnamentTurn = 30;
constexpr const char* SlideTimer = "slide";

}  // namespace

LadderArc::LadderArc(Node& ornament, std::function<void(int)> onTap)
    : Panel(windowSize()), _ornament(ornament), _onTap(std::move(onTap)), _template(rival_card::loadTemplate()) {
    setTouchEnabled(true);
}

const FighterInfo* LadderArc::entry(int index) const {
    return index >= 0 && index < std::ssize(_entries) ? &_entries[index] : nullptr;
}

void LadderArc::setEntries(std::vector<FighterInfo> entries) {
    _entries = std::move(entries);
    _selected = -1;
    // A slide still under way would otherwise rebuild the arc by a step on the new list. The
    // rebuild below also clears _busy, which that timer would have done.
    unschedule(SlideTimer);
    loadMoveActive(std::max(static_cast<int>(_entries.size()) - 1, 0));
}

void LadderArc::select(int index) {
    _selected = index;
    if (_holder) rival_card::select(*_holder, index);
}

void LadderArc::loadMoveActive(int lowest) {
    _current = lowest;
    removeChildByTag(rival_card::HolderTag);
    _holder = addChild(Panel::create(), 0, rival_card::HolderTag);
    for (int place = 0; place < std::ssize(Places); ++place) {
        // With 9 as the lowest, place 5 shows entry 9 and place 0 entry 4.
        const int index = lowest - LowestVisiblePlace + place;
        // Indexes beyond the list get a blank, hidden card, because MoveActive counts places by
        // the holder's children.
        const FighterInfo shown = entry(index) ? *entry(index) : FighterInfo{};
        Widget* card =
            _holder->addChild(rival_card::create(*_template, place, shown.name, shown.level, shown.rank), 0, index);
        card->setVisible(entry(index) != nullptr);
        card->onTap([this](Widget& tapped) { _onTap(tapped.tag()); });
    }
    select(_selected);
    _busy = false;
}

void LadderArc::checkChildInfo(TouchPhase phase, Widget* child, const Touch& touch) {
    const float y = toLocal(touch.location).y;
    if (phase == TouchPhase::Began) {
        // Decided once for the whole touch: one that begins during a slide can't drag, even after
        // the slide ends.
        _dragging = !_busy;
        _pressY = y;
    }
    const bool travelled = glm::distance(touch.location, touch.start) > TapTravel;
    // Keeps a drag, or a press made during a slide, from also counting as a tap on the card.
    if (child && (travelled || !_dragging)) child->cancelPress();
    if (!_dragging || !travelled) return;

    if (phase != TouchPhase::Moved)
        slideIfDragged(y, StepOnRelease);
    else if (slideIfDragged(y, StepWhileMoving))
        _pressY = y;
}

bool LadderArc::slideIfDragged(float y, float threshold) {
    const bool up = y - _pressY >= threshold && _current < std::ssize(_entries) - 1;
    // The last slide down starts from 5 and ends at 4, with entry 0 in place 1. A list of five or
    // fewer therefore never slides.
    const bool down = _pressY - y >= threshold && _current >= LowestVisiblePlace;
    if (_busy || !(up || down)) return false;
    MoveActive(up);
    return true;
}

// The card that would leave the arc stays where it is, off the screen, until the arc is rebuilt.
void LadderArc::MoveActive(bool up) {
    _busy = true;
    const int step = up ? 1 : -1;
    for (int place = 0; const Ref<Node>& card : _holder->children()) {
        // Sliding up moves the card at place 3 to place 2, sliding down to place 4.
        const int next = place++ - step;
        if (next >= 0 && next < std::ssize(Places)) card->runAction(act::moveTo(SlideSeconds, Places[next]));
    }
    _ornament.runAction(act::rotateBy(SlideSeconds, OrnamentTurn * step));
    scheduleOnce(SlideTimer, SlideSeconds, [this, step] { loadMoveActive(_current + step); });
}
