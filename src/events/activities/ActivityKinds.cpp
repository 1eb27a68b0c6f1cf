/*
 * Defines the four role activities as small variations of ActivityBaseLayout and picks one by
 * kind. Each passes its kind, its page and row layouts and its hostess to the base, which does the
 * requesting, listing and claiming. Three of them also add a goal text to each row and decide what
 * the button does while the goal is unreached.
 */
#include "events/activities/ActivityKinds.h"

#include "base/Routes.h"
#include "commerce/vip/VipLayer.h"
#include "core/SceneMgr.h"
#include "events/activities/ActivityTexts.h"
#include "events/activities/activityGroupLayer.h"

namespace {

namespace tag {
enum { RechargeGoal = 177, Goal = 10081 };
}

// The values become part of the layout's file name: GoalRow loads the file ending in
// "_5.ExportJson". Renumbering one loads another file.
enum Layout { RechargeRow = 2, LoginPage = 3, EverydayPage = 4, GoalRow = 5, UpgradePage = 6, RechargePage = 7 };
// Card ids, which the base hands to addHostess().
enum Hostess { Aria = 1, Cinder = 3, Fern = 5, Marisol = 8 };

// Builds the activity centre with the VIP layer already on it, then replaces the scene. The
// delayed call is scheduled on the VIP layer itself, which the lambda reaches through a plain
// pointer.
void leadToRecharge() {
    constexpr float SwitchDelay = 0.1f;
    const auto centre = activityGroupLayer::create();
    VipLayer* vip = centre->addChild(VipLayer::create());
    vip->after(SwitchDelay, [vip] { vip->tempLayout(); });
    SceneMgr::getInstance()->replace(centre);
}

// Rewards for what is recharged within a day. Its amounts come in hundredths.
class ActivityEveryday : public ActivityBaseLayout {
public:
    ActivityEveryday() : ActivityBaseLayout(ActivityRoleType::DailyRecharge, EverydayPage, RechargeRow, Marisol) {}

    void createChildCardInfo(const activityBaseData& row, eng::Widget& cell) override {
        // Whole units are shown and the remainder is dropped: a target of 600 reads 6, and a
        // current amount of 1250 reads 12.
        fillFormat(cell.get<eng::Text>(tag::RechargeGoal), row.target / 100);
        // Replaces the progress text that the base has just written in hundredths. The bar needs
        // no change, as its ratio is the same in either unit.
        cell.get<eng::Text>(ProgressTag).setText(formatText("%d/%d", row.current / 100, row.target / 100));
        leadToGoal(cell, row, "ui_2015hd_01.png", leadToRecharge);
    }
};

// Rewards for all that has been recharged. It has no rows: its page describes them.
class ActivityRecharge : public ActivityBaseLayout {
public:
    // The base still needs a row layout, and the default command is still sent on entering.
    ActivityRecharge() : ActivityBaseLayout(ActivityRoleType::TotalRecharge, RechargePage, RechargeRow, Cinder) {}
};

// Rewards for reaching levels.
class ActivityUpgrade : public ActivityBaseLayout {
public:
    ActivityUpgrade() : ActivityBaseLayout(ActivityRoleType::LevelUp, UpgradePage, GoalRow, Aria) {}

    void createChildCardInfo(const activityBaseData& row, eng::Widget& cell) override {
        cell.get<eng::Text>(tag::Goal).setText(lang::format(text_id::LevelGoal, row.target));
        // The lambda must stay without captures to convert to the plain function pointer that
        // leadToGoal() takes.
        leadToGoal(cell, row, "ui_2015hd_01.png", [] { SceneMgr::getInstance()->replace(routes::createStageMap()); });
    }
};

// Rewards for logging in on several days.
class ActivityLogin : public ActivityBaseLayout {
public:
    ActivityLogin() : ActivityBaseLayout(ActivityRoleType::Login, LoginPage, GoalRow, Fern) {}

    void createChildCardInfo(const activityBaseData& row, eng::Widget& cell) override {
        cell.get<eng::Text>(tag::Goal).setText(lang::format(text_id::LoginGoal, row.target));
        // No screen brings this goal closer, so the button gets a picture and no action.
        leadToGoal(cell, row, "ui_2015hd_02.png", nullptr);
    }
};

}  // namespace

eng::Ref<ActivityBaseLayout> createActivityPage(ActivityRoleType kind) {
    switch (kind) {
    case ActivityRoleType::DailyRecharge: return eng::make<ActivityEveryday>();
    case ActivityRoleType::TotalRecharge: return eng::make<ActivityRecharge>();
    case ActivityRoleType::LevelUp: return eng::make<ActivityUpgrade>();
    case ActivityRoleType::Login: return eng::make<ActivityLogin>();
    }
    // Reached only by a value outside the four kinds; the caller then gets a null reference.
    return nullptr;
}
