/*
 * Keeps one fighter's health and morale as numbers and shows them as bars that glide to each new
 * value. The numbers change at once, and the bars follow through actions. The three health bars
 * move in step, and update() picks the visible one from the percentage on screen, so the colour
 * changes during the slide and not ahead of it.
 */
#include "battle/fighters/FightControl.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/LoadingBarAction.h"

using namespace eng;

namespace {

namespace tag {
enum { Head = 30, Name = 31, Healthy = 145, Wounded = 146, Dying = 147, Morale = 148, Overflow = 149 };
}

constexpr int HealthyFrom = 61;
constexpr int WoundedFrom = 31;
constexpr float SecondsPerPercent = 0.015f;

// Gives how long the bar takes, its wait included.
float moveBar(CustomLoadingBar& bar, float percent, float wait = 0) {
    // The speed is constant: from 80 down to 40 takes 40 * 0.015 = 0.6 s. The start is what the
    // bar shows now, so a change that cuts into a running move goes on from there.
    const float seconds = std::abs(percent - bar.getPercent()) * SecondsPerPercent;
    bar.stopAllActions();
    bar.runAction(act::sequence({act::delay(wait), LoadingBarAction::create(seconds, percent)}));
    return wait + seconds;
}

void jumpBar(CustomLoadingBar& bar, float percent) {
    // A move still running would overwrite the new value.
    bar.stopAllActions();
    bar.setPercent(static_cast<int>(percent));
}

}  // namespace

// _hp is clamped against _maxHp, which must therefore stay declared first and not be negative.
FightControl::FightControl(int maxHp, int hp, const std::string& name, bool firstTeam)
    : _maxHp(std::max(maxHp, 0)), _hp(std::clamp(hp, 0, _maxHp)) {
    ui::addLayout(*this, firstTeam ? "scenes/quorvel_control/quorvel_control_leftblood.ExportJson"
                                   : "scenes/quorvel_control/quorvel_control_rightblood.ExportJson");
    get<Text>(tag::Name).setText(name);
    _lifeBars = {replaceBar(tag::Healthy, firstTeam), replaceBar(tag::Wounded, firstTeam),
                 replaceBar(tag::Dying, firstTeam)};
    _moraleBar = replaceBar(tag::Morale, firstTeam);
    _overflowBar = replaceBar(tag::Overflow, firstTeam);
    resetBars();
    scheduleUpdate();
}

CustomLoadingBar* FightControl::replaceBar(int tag, bool firstTeam) {
    ImageView& widget = get<ImageView>(tag);
    widget.setVisible(false);
    CustomLoadingBar* bar = addChild(CustomLoadingBar::create(widget.picture()), {}, tag);
    bar->setPosition(toLocal(widget.worldPosition()));
    bar->setDirection(!firstTeam);
    return bar;
}

void FightControl::resetBars() {
    for (CustomLoadingBar* bar : _lifeBars) jumpBar(*bar, std::ceil(lifePercent()));
    jumpBar(*_moraleBar, _morale);
    jumpBar(*_overflowBar, 0);
    showLife();
}

void FightControl::setHead(const std::string& picture) { get<ImageView>(tag::Head).setPicture(picture); }

void FightControl::setLife(int64_t delta) {
    // Added in 64 bits, so that a large delta cannot wrap before the clamp.
    _hp = static_cast<int>(std::clamp<int64_t>(_hp + delta, 0, _maxHp));
    // Rounded up, so that only the dead have an empty bar.
    for (CustomLoadingBar* bar : _lifeBars) moveBar(*bar, std::ceil(lifePercent()));
}

void FightControl::setMorale(int64_t delta) {
    _morale = static_cast<int>(std::clamp<int64_t>(_morale + delta, 0, 2 * FullMorale));
    const int main = std::min(_morale, FullMorale);
    // The bars move one after the other, as one long bar would. From 80, a gain of 50 fills the
    // main bar to 100 in 0.3 s, and the second then rises to 30. A loss drains the second bar
    // first.
    if (delta > 0)
        moveBar(*_overflowBar, _morale - main, moveBar(*_moraleBar, main));
    else
        moveBar(*_moraleBar, main, moveBar(*_overflowBar, _morale - main));
}

void FightControl::setNameDeath() {
    get(tag::Name).setColor(palette::Grey * palette::Grey);
    get<Widget>(tag::Head).setBright(false);
}

void FightControl::Refresh(int hp) {
    _maxHp = _hp = std::max(hp, 0);
    _morale = StartMorale;
    resetBars();
}

void FightControl::showLife() {
    const int percent = _lifeBars[0]->getPercent();
    // 61 is still healthy, 60 is wounded, and 30 is dying.
    const size_t shown = percent >= HealthyFrom ? 0 : percent >= WoundedFrom ? 1 : 2;
    for (size_t i = 0; i < _lifeBars.size(); ++i) _lifeBars[i]->setVisible(i == shown);
}
