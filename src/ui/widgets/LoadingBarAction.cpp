/*
 * Animates a bar by whole percents from the value it has when the action starts, and carries a
 * plain bar's children along with the end of the fill.
 */
#include "ui/widgets/LoadingBarAction.h"

#include "engine/widgets/LoadingBar.h"
#include "ui/widgets/CustomLoadingBar.h"

namespace {

// The riders shrink into the bar's round ends.
void placeRiders(const eng::LoadingBar& bar) {
    constexpr float EndLength = 10;
    const float x = bar.width() * bar.percent() / 100;
    // On a bar 200 wide, 50% gives full height, while 2% puts x at 4, a scale of 0.4, and hides
    // the riders.
    const float scale = std::min({x, bar.width() - x, EndLength}) / EndLength;
    for (const auto& rider : bar.children()) {
        rider->setX(x);
        rider->setScaleY(scale);
        rider->setVisible(scale >= 0.5f);
    }
}

}  // namespace

void LoadingBarAction::prepare() {
    if (const auto* bar = dynamic_cast<eng::LoadingBar*>(&target())) _from = bar->percent();
    if (const auto* bar = dynamic_cast<CustomLoadingBar*>(&target())) _from = static_cast<float>(bar->getPercent());
}

void LoadingBarAction::update(float progress) {
    // Going from 0 to 50, a progress of 0.33 gives 16.5 and shows 16.
    const float percent = std::trunc(std::lerp(_from, _to, progress));
    if (auto* bar = dynamic_cast<CustomLoadingBar*>(&target())) bar->setPercent(static_cast<int>(percent));
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(&target())) {
        bar->setPercent(percent);
        placeRiders(*bar);
    }
}
