/*
 * Opens the popup that belongs to each menu entry and passes it the matching callback from _home.
 * Most entries close the menu as they open their popup.
 */
#include "guild/home/MangerGangMsg.h"

#include "data/MajorInfo.h"
#include "data/Text.h"
#include "engine/base/Events.h"
#include "guild/GuildViews.h"
#include "guild/home/ApplyGangMsg.h"
#include "guild/home/GangShiftMsg.h"
#include "guild/home/SmallPopups.h"
#include "replies/RadioMgr.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

namespace text_id {
enum { OnlyTheLeader = 213 };
}

namespace {
namespace tag {
enum { Applications = 629, Notice = 630, Rule = 631, HandOver = 632, Dissolve = 4008, Close = 4195 };
}
}  // namespace

void MangerGangMsg::loadSource() {
    Widget& panel = loadPanel(guild::layout("8"), [this](Widget& button) { buttonCallback(button); });
    Node* applications = &panel.get(tag::Applications);
    MyTipsNode::setRedTag(applications, MajorInfo::getInstance()->guildApplicationPending);
    // The handler keeps a bare pointer to the button, so the subscription is held in a member of
    // the popup and not left to outlive it.
    _applications = notifications().listen(notification::GuildApplication,
                                           [applications](const Event&) { MyTipsNode::addRedTag(applications); });
}

// Entries that break reach quit() at the end, so their popups are opened on the parent, which
// stays when the menu goes. Entries that return keep the menu open.
void MangerGangMsg::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Applications:
        // Opening the list counts as having seen the applications, so the flag is cleared along
        // with the dot; otherwise the guild page would show the dot again on its next entry.
        MajorInfo::getInstance()->guildApplicationPending = false;
        MyTipsNode::removeRedTag(&button);
        guild::openPopup<ApplyGangMsg>(parent(), _home.addMembers);
        break;
    case tag::Notice: guild::openPopup<ModifyGangMsg>(parent(), _home.setNotice); break;
    case tag::Rule: guild::openPopup<ConditionGangMsg>(parent()); break;
    case tag::HandOver:
        if (!_home.isLeader) return routes::showToast(lang::text(text_id::OnlyTheLeader));
        guild::openPopup<GangShiftMsg>(parent(), _home.members, _home.handOver);
        break;
    // This question is opened on the menu itself, which stays underneath, so answering No leads
    // back to it.
    case tag::Dissolve: guild::openPopup<QuitGangMsg>(this, _home.dissolve, QuitGangMsg::Dissolving); return;
    case tag::Close: break;
    }
    quit();
}
