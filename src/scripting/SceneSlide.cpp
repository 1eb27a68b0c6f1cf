/*
 * Lays a touch-taking panel over the parent and moves a curtain across it, 2200 points to the left
 * in 0.65 seconds.
 */
#include "scripting/SceneSlide.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Panel.h"
#include "ui/Layout.h"

using namespace eng;

void slideAcross(Node& parent, int zOrder, std::function<void()> onCovered) {
    Panel* blocker = parent.addChild(Panel::create(windowSize()), zOrder);
    blocker->setTouchEnabled(true);
    Widget& curtain = ui::addLayout(*blocker, "particle/NewUi_1.json");
    curtain.setX(windowSize().width);
    curtain.runAction(act::sequence({
        act::moveBy(0.65f, {-2200, 0}),
        act::call(std::move(onCovered)),
        act::call([blocker] { blocker->removeFromParent(); }),
    }));
}
