/*
 * Shows four tabs, each leading to the page of one role activity, and lets only the open ones be
 * selected. The open states arrive through setStateData and are looked up whenever a tab is
 * chosen. Red dots are drawn on entry and again when the shared message service reports a change,
 * for as long as the screen is in the scene.
 */
#include "events/activities/ActivityRoleMain.h"

#include "base/Routes.h"
#include "events/activities/ActivityKinds.h"
#include "events/activities/ActivityTexts.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/TabButton.h"

namespace {

constexpr int LayoutTag = 12021;
const std::vector<int> TabTags{26, 27, 28, 29};

// Tabs count from 0 and kinds from 1, so tab 2 is LevelUp.
ActivityRoleType kindOf(int tab) { return static_cast<ActivityRoleType>(tab + 1); }

}  // namespace

void ActivityRoleMain::onEnter() {
    RequestLayer::onEnter();
    serviceAllMsg::getInstance()->addListener(this, [this](const ActionData& event) {
        if (event.type == service_event::RedDots) showRedDots();
    });
    BGMgr::addBG(this);
    _layout = &ui::addLayout(*this, "scenes/quorvel_activityrole/quorvel_activityrle_1.ExportJson",
                             [](eng::Widget&) { routes::showHub(); });
    _layout->setTag(LayoutTag);
    _tabs = TabButton::attach(*_layout, TabTags, [this](int tab) { selectTab(tab); });
    showRedDots();
    for (int tab = 0; tab < std::ssize(TabTags); ++tab) {
        // The first open tab wins: if DailyRecharge is closed and TotalRecharge open, tab 1 is
        // selected. If none is open, no page is shown.
        if (isOpen(tab)) return _tabs->select(tab);
    }
}

void ActivityRoleMain::onExit() {
    RequestLayer::onExit();
    // The listener's callback holds this, so it must not stay registered after the screen has
    // left.
    serviceAllMsg::getInstance()->removeListener(this);
}

void ActivityRoleMain::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::RoleActivityStates)) return;
    if (auto states = parse(reply, readActivityStates)) setStateData(std::move(*states));
}

void ActivityRoleMain::selectTab(int tab) {
    if (!isOpen(tab)) {
        // Gives the focus back to the last accepted tab; _currentTab changes only below, once the
        // tab is known to be open.
        _tabs->setFocusedForItem(_currentTab);
        return routes::showToast(lang::text(text_id::ActivityNotRunning));
    }
    _currentTab = tab;
    _pages.show(tab, *this, [tab] { return createActivityPage(kindOf(tab)); });
}

void ActivityRoleMain::showRedDots() {
    const allmsg& dots = *serviceAllMsg::getInstance()->getAllMsg();
    for (int tab = 0; tab < std::ssize(TabTags); ++tab)
        MyTipsNode::setRedTag(_layout->child(TabTags[tab]), dots[redDotOf(kindOf(tab))]);
}
