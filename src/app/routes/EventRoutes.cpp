/*
 * Creates the task, reward and activity screens, and replaces the current screen with an activity
 * centre that is already set up.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "events/activities/ActivityRoleMain.h"
#include "events/activities/activityGroupLayer.h"
#include "events/rewards/RewardLayer.h"
#include "events/tasks/RenWuLayer.h"

namespace routes {

Screen createTasks() { return RenWuLayer::create(); }

Screen createRewardCentre() { return RewardLayer::create(); }

Screen createActivityCentre() { return activityGroupLayer::create(); }

void showActivityTab(int buttonTag, int listItem) {
    const auto centre = activityGroupLayer::create();
    // The button's tag picks the section first, then the list entry is focused, both before the
    // centre is shown.
    centre->buttonEventSelector(buttonTag);
    centre->focusTab(listItem);
    SceneMgr::getInstance()->replace(centre);
}

void showFirstRecharge() {
    const auto centre = activityGroupLayer::create();
    // The recharge screen becomes a child of the centre, so the two arrive together.
    openRecharge(centre);
    SceneMgr::getInstance()->replace(centre);
}

Screen createRoleActivities(const std::map<int, bool>& openByType) {
    const auto screen = ActivityRoleMain::create();
    screen->setStateData(openByType);
    return screen;
}

}  // namespace routes
