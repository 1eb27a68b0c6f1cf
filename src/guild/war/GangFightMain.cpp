/*
 * Runs the lobby of the guild war and leads from it to the map or back to the guild. Entering
 * builds the page and requests the lobby data, whose reply fills three lists behind three tabs.
 * Whether the war is open comes from that reply and from the start and end notifications, all
 * through setWarOpen. Signing up requests the data again, so that the lists show it.
 */
#include "guild/war/GangFightMain.h"

#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "data/Text.h"
#include "engine/base/Events.h"
#include "engine/widgets/Text.h"
#include "guild/war/GangFightMap.h"
#include "guild/war/WarLists.h"
#include "replies/RadioMgr.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/TabButton.h"

using namespace eng;

namespace text_id {
enum { SignedUpForWar = 193, WarNotBegun = 204 };
}

namespace {

namespace tag {
enum {
    Rules = 128,
    Register = 129,
    Enter = 130,
    Count = 149,
    EntrantsTab = 168,
    GuildsTab = 169,
    List = 170,
    Back = 171,
    CloseRules = 218,
    PlayersTab = 1032,
    AtPeace = 9010,
    AtWar = 9011,
};
}

// The values are indexes into _lists and also the order in which the tabs are attached, so all
// three must change together.
enum Tab { Entrants, Guilds, Players };
enum Layout { LobbyLayout = 7, RulesLayout = 10 };
constexpr int NoWarStatus = 470;

}  // namespace

void GangFightMain::onEnter() {
    RequestLayer::onEnter();
    _warStart = notifications().listen(notification::WarStart, [this](const Event&) { MsgSendStartWarInfo(); });
    _warEnd = notifications().listen(notification::WarEnd, [this](const Event&) { MsgSendWarEnd(); });

    const auto onButton = [this](Widget& button) { buttonCallback(button); };
    BGMgr::addBG(this, "bg_2.jpg");
    _root = &ui::addLayout(*this, war_ui::layout(LobbyLayout), onButton);
    _rules = &ui::addLayout(*this, war_ui::layout(RulesLayout), onButton);
    war_ui::setOpen(*_rules, false);

    auto& list = _root->get<ListView>(tag::List);
    // The layout has a single list, and two twins are added to give each tab its own. They are
    // stored before the tabs are attached, because the tab callback reads _lists.
    _lists = {&list, war_ui::addTwin(list), war_ui::addTwin(list)};
    TabButton::attach(*_root, {tag::EntrantsTab, tag::GuildsTab, tag::PlayersTab}, [this](int index) {
        war_ui::showTab(_lists, index);
    })->select(Entrants);
    // Comes last, as show needs the page and the lists to be there when the reply arrives.
    sendGangWarData();
}

// Ends both subscriptions, whose handlers would otherwise go on using this layer after it has
// left.
void GangFightMain::onExit() {
    RequestLayer::onExit();
    _warStart.reset();
    _warEnd.reset();
}

void GangFightMain::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Register: return sendGangWarReg();
    // While the war is closed no request is sent, and the player just gets a toast.
    case tag::Enter: return _warOpen ? sendEnterWar() : routes::showToast(lang::text(text_id::WarNotBegun));
    case tag::Rules: return war_ui::setOpen(*_rules, true);
    case tag::CloseRules: return war_ui::setOpen(*_rules, false);
    case tag::Back: return sendOpenGang();
    }
}

void GangFightMain::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::WarData):
        if (const auto lobby = parse(reply, readWarLobby)) show(*lobby);
        break;
    case replyTo(Command::WarRegister):
        routes::showToast(lang::text(text_id::SignedUpForWar));
        sendGangWarData();
        break;
    case replyTo(Command::WarEnter): {
        const auto map = GangFightMap::create();
        // The map is filled from the reply before it is shown. If the body can't be read the scene
        // isn't replaced, and the player stays in the lobby.
        if (parse(reply, [&](ReadBuffer& body) { map->setEnterData(body); })) SceneMgr::getInstance()->replace(map);
        break;
    }
    case replyTo(Command::GuildEntry): SceneMgr::getInstance()->replace(routes::createGuildEntry(reply)); break;
    default:
        // With this status the lobby's idea of the war is out of date, so it is loaded again;
        // other statuses are not handled here.
        if (reply->GetStatus() == NoWarStatus) sendGangWarData();
    }
}

// Overwrites the war state as well, so a lobby reply can correct what an earlier notification set.
// The number shown is the length of the entrants list.
void GangFightMain::show(const WarLobby& lobby) {
    setWarOpen(lobby.open);
    _root->get<Text>(tag::Count).setNumber(lobby.entrants.size());
    war_ui::showEntrants(*_lists[Entrants], lobby.entrants);
    war_ui::showRanking(*_lists[Guilds], lobby.guilds);
    war_ui::showRanking(*_lists[Players], lobby.players);
}

// Keeps the flag and the two signs together, exactly one of which is visible. Setting _warOpen
// directly would leave the page showing the wrong one.
void GangFightMain::setWarOpen(bool open) {
    _warOpen = open;
    _root->get(tag::AtWar).setVisible(open);
    _root->get(tag::AtPeace).setVisible(!open);
}
