/*
 * Lights a button for each activity that the server lists and acts on a tap only while the list
 * says that activity is open. Entering asks for the list; the reply fills _activities, which
 * decides both how the buttons look and what isOpen answers. Taking stamina asks for the list
 * again, and fusion opens as a child of this screen.
 */
#include "events/activities/activityLayer.h"

#include "base/Routes.h"
#include "data/serviceAllMsg.h"
#include "events/activities/ActivityTexts.h"
#include "heroines/fusion/fuseLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

namespace tag {
enum { Close = 147, Tourney = 153, Stamina = 154, Carnival = 155, Fusion = 156, Hint = 157, TakeStamina = 200 };
enum { FirstCentreTab = 262, LastCentreTab = 267 };
}  // namespace tag

// These are the server's activity types and also positions in ButtonOfType: type 2 is the stamina
// button. Changing the order of the array would tie types to the wrong buttons.
enum Type { FusionType = 1, StaminaType = 2 };
constexpr std::array ButtonOfType{tag::Tourney, tag::Fusion, tag::Stamina, tag::Carnival};

}  // namespace

void activityLayer::onEnter() {
    RequestLayer::onEnter();
    BGMgr::addBG(this);
    _root = &ui::addLayout(*this, "scenes/quorvel_activity/quorvel_activity_1.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    // The layout is also the activity centre's.
    for (int tab = tag::FirstCentreTab; tab <= tag::LastCentreTab; ++tab) _root->get(tab).setVisible(false);
    MyTipsNode::setRedTag(_root->find(tag::Stamina), (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::FreeStamina]);
    request(Command::ActivityCentre);
}

void activityLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::ActivityCentre):
        // If the body can't be parsed, the previous list stays in use.
        if (auto list = parse(reply, readActivityList)) _activities = std::move(*list);
        showActivities();
        break;
    case replyTo(Command::FreeStamina):
        routes::showToast(lang::text(text_id::StaminaRestored));
        request(Command::ActivityCentre);
        break;
    }
}

void activityLayer::showActivities() {
    for (const activityNetData& activity : _activities) {
        // The type comes from the reply and is used as an index, so a value such as -1 or 4 is
        // passed over before the array is read.
        if (activity.type < 0 || activity.type >= std::ssize(ButtonOfType)) continue;
        auto& button = _root->get<eng::Widget>(ButtonOfType[activity.type]);
        button.setVisible(true);
        button.setBright(activity.open);
        _root->get(tag::Hint).setVisible(true);
    }
}

bool activityLayer::isOpen(int type) const {
    // One open entry is enough if a type is listed twice. An empty list gives false, so until the
    // first reply a tap on stamina or fusion only gets the toast.
    return std::ranges::any_of(_activities, [type](const auto& entry) { return entry.type == type && entry.open; });
}

void activityLayer::buttonCallback(eng::Widget& button) {
    // Whatever matches no branch below ends in the toast: the tournament and carnival buttons, and
    // also stamina or fusion while closed.
    const int pressed = button.tag();
    if (pressed == tag::Close) {
        routes::showHub();
    } else if ((pressed == tag::Stamina || pressed == tag::TakeStamina) && isOpen(StaminaType)) {
        request(Command::FreeStamina);
    } else if (pressed == tag::Fusion && isOpen(FusionType)) {
        // Fusion has no backdrop of its own to cover them.
        for (const int covered : ButtonOfType) _root->get(covered).setVisible(false);
        _root->get(tag::Hint).setVisible(false);
        addChild(fuseLayer::create());
    } else {
        routes::showToast(lang::text(text_id::ActivityNotOpen));
    }
}
