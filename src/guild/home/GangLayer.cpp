/*
 * Shows the player's guild and keeps a local copy of it in step with what the server confirms.
 * setBufferData fills _guild from a body, and RefreshGangData then sorts the members, redraws
 * their rows and sets which buttons are offered. A tap in a row sends a request, and the copy
 * changes when the matching reply arrives. The management popups work through callbacks built in
 * openMenu, which end in the same members and the same refresh. Whatever alters the member list
 * has to call RefreshGangData afterwards, as rows are drawn by index.
 */
#include "guild/home/GangLayer.h"

#include "base/Saturating.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "engine/base/Events.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "guild/GuildRules.h"
#include "guild/GuildViews.h"
#include "guild/boss/GangBoss.h"
#include "guild/home/MangerGangMsg.h"
#include "guild/home/SmallPopups.h"
#include "guild/shop/GangShop.h"
#include "replies/RadioMgr.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

namespace text_id {
enum { Leader = 146, Promoted = 150, Demoted = 151, Kicked = 152, LeftGuild = 154 };
}

namespace {

namespace tag {
enum { Emblem = 51, Name = 53, Members = 56, Level = 59, Exp = 60, ExpBar = 63, Notice = 68, List = 509 };
enum { Log = 61, Manage = 62, Boss = 69, Shop = 70, Quit = 71, Back = 72, War = 3068 };
// These belong to a member's row, so they are looked up on the row widget and not on _root.
enum { Demote = 86, Kick = 87, Promote = 88, PositionIcon = 89, PositionName = 90 };
}  // namespace tag

// A position that guild::manages turns down shows neither icon nor name; the picture is still set
// for it but stays hidden.
void showPosition(Widget& row, GuildPosition position) {
    auto& icon = row.get<ImageView>(tag::PositionIcon);
    auto& name = row.get<Text>(tag::PositionName);
    icon.setVisible(guild::manages(position));
    name.setVisible(guild::manages(position));
    icon.setPicture(position == GuildPosition::Leader ? "ui_st09.png" : "ui_st08.png");
    if (position == GuildPosition::Leader) name.setText(lang::text(text_id::Leader));
}

// Shared by quitting and dissolving. The flags in MajorInfo are cleared before the hub is shown,
// so the hub finds the player without a guild.
void leaveGuild() {
    MajorInfo::getInstance()->inGuild = false;
    // Nobody could answer them any more, so their red dot would stay for ever.
    MajorInfo::getInstance()->guildApplicationPending = false;
    routes::showHub();
}

}  // namespace

// Builds the page and its one-column member list. The other methods use _root and _rows unchecked,
// so this has to succeed before a body is passed to setBufferData.
bool GangLayer::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "ui_sc_bg.jpg");
    _root = &ui::addLayout(*this, guild::layout("3"), [this](Widget& button) { buttonCallback(button); });
    _rows = ListViewExpand::attach(_root->get<ListView>(tag::List), 1, guild::layout("4"),
                                   [this](int index, Widget& row) { createCardInfo(index, row); });
    return true;
}

void GangLayer::onEnter() {
    RequestLayer::onEnter();
    _applications =
        notifications().listen(notification::GuildApplication, [this](const Event&) { MsgSendMonthcardInfo(); });
    // The stored flag covers applications that came in before the page was entered; the
    // subscription above covers those that come while it is shown.
    MyTipsNode::setRedTag(&_root->get(tag::Manage), MajorInfo::getInstance()->guildApplicationPending);
    MajorInfo::getInstance()->showGuide(this);
}

void GangLayer::onExit() {
    RequestLayer::onExit();
    // Ends the subscription, so that its handler, which holds a bare this, is not called once the
    // page has left.
    _applications.reset();
}

// Runs on a GuildApplication notification and puts the red dot on the Manage button, whatever its
// name suggests.
void GangLayer::MsgSendMonthcardInfo() { MyTipsNode::addRedTag(&_root->get(tag::Manage)); }

// Reads into a local first and moves it into _guild after the failure check, so a body that ends
// early leaves both the old guild and the old display in place.
void GangLayer::setBufferData(ReadBuffer& body) {
    GuildBody read = readGuildBody(body);
    if (body.failed()) return;
    _guild = std::move(read);
    _root->get<Text>(tag::Name).setText(_guild.name);
    _root->get<Text>(tag::Level).setNumber(_guild.level);
    _root->get<ImageView>(tag::Emblem).setPicture(guild::emblem(_guild.icon));
    _root->get<Text>(tag::Exp).setText(guild::outOf(_guild.exp, _guild.nextLevelExp));
    _root->get<LoadingBar>(tag::ExpBar).setProgress(_guild.exp, _guild.nextLevelExp);
    setModifyGangMsg(_guild.notice);
    RefreshGangData();
}

void GangLayer::setModifyGangMsg(const std::string& notice) { _root->get<Text>(tag::Notice).setText(notice); }

// Sorts first, because createCardInfo looks members up by row index. The sort is stable, so
// members of equal position keep their order, and it puts the leader in front, which handOver and
// GangShiftMsg rely on.
void GangLayer::RefreshGangData() {
    std::ranges::stable_sort(_guild.members, {}, &memberData::position);
    _rows->refreshView(static_cast<int>(_guild.members.size()));
    _root->get<Text>(tag::Members).setText(guild::outOf(_guild.memberCount, _guild.maxMembers));
    guild::offer(_root->get<Widget>(tag::Manage), guild::manages(_guild.ownPosition));
    // Ordinary members are offered the log, while those who manage are offered the Manage button
    // instead.
    guild::offer(_root->get<Widget>(tag::Log), _guild.ownPosition == GuildPosition::Member);
}

// Draws one row; index must be below the size given to refreshView. What is offered depends on
// both the player's own position and that of the member shown.
void GangLayer::createCardInfo(int index, Widget& row) {
    const memberData& member = _guild.members[index];
    guild::showPlayer(row, member);
    showPosition(row, member.position);

    const auto control = [&](int buttonTag, Operation operation, bool allowed) {
        auto& button = row.get<Widget>(buttonTag);
        // The handler keeps a copy of the role id rather than the index, since a later sort or
        // removal can put another member at that index.
        button.onTap([this, operation, id = member.roleId](Widget&) { sendUserManger(operation, id); });
        guild::offer(button, allowed);
    };
    const guild::Rights may = guild::rightsOver(_guild.ownPosition, member.position);
    control(tag::Promote, Operation::Promote, may.promote);
    control(tag::Demote, Operation::Demote, may.demote);
    control(tag::Kick, Operation::Kick, may.kick);
}

void GangLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Log: guild::openPopup<logGangMsg>(this); break;
    case tag::Manage:
        // Takes away just the dot. guildApplicationPending stays set, so the menu can still mark
        // its applications entry, and the dot is back on the next entry until that list has been
        // opened.
        MyTipsNode::removeRedTag(&button);
        openMenu();
        break;
    case tag::Boss: guild::openPage(*this, GangBoss::create()); break;
    case tag::Shop: guild::openPage(*this, GangShop::create()); break;
    case tag::Quit: guild::openPopup<QuitGangMsg>(this, guarded(this, [this] { sendQuitGang(); })); break;
    case tag::Back: routes::showHub(); break;
    case tag::War: routes::showGuildWarLobby(); break;
    }
}

// Hands the menu a copy of the members as they are now, so later changes here don't reach an open
// menu. The callbacks go the other way and bring confirmed changes back to this page.
void GangLayer::openMenu() {
    MangerGangMsg::Home home{
        .members = _guild.members,
        .isLeader = _guild.ownPosition == GuildPosition::Leader,
        .dissolve = guarded(this, [this] { sendDiscardGang(); }),
        .handOver = guarded(this, [this](const std::string& roleId) { handOver(roleId); }),
        .setNotice = guarded(this, [this](const std::string& notice) { setModifyGangMsg(notice); }),
        .addMembers = guarded(this, [this](const std::vector<memberData>& accepted) { addNewMembers(accepted); }),
    };
    guild::openPopup<MangerGangMsg>(this, std::move(home));
}

// Remembers the operation and its target before sending, because applyOperation takes both from
// these fields and not from the reply.
void GangLayer::sendUserManger(Operation operation, const std::string& roleId) {
    _operation = operation;
    _operatedId = roleId;
    request(Command::GuildMemberOperation, static_cast<int8_t>(operation), roleId);
}

void GangLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    // Quitting shows a toast and then falls through to the same clean-up as dissolving, which
    // shows none.
    case replyTo(Command::GuildQuit): routes::showToast(lang::text(text_id::LeftGuild)); [[fallthrough]];
    case replyTo(Command::GuildDissolve): return leaveGuild();
    case replyTo(Command::GuildMemberOperation): return applyOperation();
    }
}

// Runs once the server has agreed. A kick removes the member and lowers the count; a promotion
// always ends at Officer and a demotion at Member.
void GangLayer::applyOperation() {
    if (_operation == Operation::Kick) {
        dropMember(_operatedId);
        routes::showToast(lang::text(text_id::Kicked));
    } else {
        const bool promoted = _operation == Operation::Promote;
        setPositionOf(_operatedId, promoted ? GuildPosition::Officer : GuildPosition::Member);
        routes::showToast(lang::text(promoted ? text_id::Promoted : text_id::Demoted));
    }
    RefreshGangData();
}

// Does nothing if the id is no longer in the list. The list may be out of order afterwards, so the
// caller has to refresh.
void GangLayer::setPositionOf(const std::string& roleId, GuildPosition position) {
    const auto member = std::ranges::find(_guild.members, roleId, &memberData::roleId);
    if (member != _guild.members.end()) member->position = position;
}

// Lowers the count by the number of entries really removed: with a count of 30, one match gives
// 29, while an unknown id leaves 30.
void GangLayer::dropMember(const std::string& roleId) {
    const auto dropped = std::erase_if(_guild.members, [&](const memberData& each) { return each.roleId == roleId; });
    _guild.memberCount = saturatingSubtract(_guild.memberCount, static_cast<int64_t>(dropped));
}

void GangLayer::addNewMembers(const std::vector<memberData>& accepted) {
    for (const memberData& applicant : accepted) {
        // Dropping first keeps a player from being listed or counted twice. With a count of 30,
        // someone already listed goes to 29 and back to 30; a new player makes it 31.
        dropMember(applicant.roleId);
        _guild.members.emplace_back(applicant).position = GuildPosition::Member;
        ++_guild.memberCount;
    }
    RefreshGangData();
}

// The front entry is the old leader thanks to the last sort, so it is demoted before the refresh,
// which moves the new leader to the front. The player's own position drops as well, so the refresh
// withdraws the Manage button.
void GangLayer::handOver(const std::string& newLeaderId) {
    _guild.ownPosition = GuildPosition::Member;
    if (!_guild.members.empty()) _guild.members.front().position = GuildPosition::Member;
    setPositionOf(newLeaderId, GuildPosition::Leader);
    RefreshGangData();
}
