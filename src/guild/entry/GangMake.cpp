/*
 * Runs the three panels for a player without a guild: joining, founding and searching. Both lists
 * draw their rows through createCardInfo() and differ only in the request for their next page. The
 * join list gets its first page through setBufferData(), which needs init() to have attached the
 * lists, while the search list starts with a request from search(). Replies come back through
 * socketEventHandler(), and a successful founding replaces this screen with the guild's home.
 */
#include "guild/entry/GangMake.h"

#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "guild/GuildRules.h"
#include "guild/GuildViews.h"
#include "guild/entry/GangHeadMsg.h"
#include "guild/home/GangLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTimer.h"
#include "ui/widgets/TabButton.h"

using namespace eng;

namespace text_id {
enum { EnterGuildName = 147, GuildFounded = 148, ApplicationSent = 156, ApplyAgainIn = 214 };
}

namespace {

namespace tag {
// The tab handler adds an index to JoinTab, so the three tab tags have to stay consecutive and in
// this order.
enum { Back = 22, SecondBack = 72, JoinTab = 41, FoundTab = 42, SearchTab = 43 };
enum { JoinPanel = 105, FoundPanel = 106, SearchPanel = 198 };
enum { JoinList = 23, MoreWords = 2582 };
enum { Emblem = 191, ChooseEmblem = 192, Found = 193, NameField = 203 };
enum { SearchField = 201, Search = 202, SearchList = 511 };
}  // namespace tag

namespace row_tag {
enum { Emblem = 27, Name = 30, Members = 32, Apply = 40, Level = 796, Closed = 2008, Full = 2010 };
enum { NeedsLevel = 1519, LeastLevel = 38, NeedsPower = 2004, LeastPower = 2007 };
}  // namespace row_tag

void reportApplication(int secondsToWait) {
    // The reply holds the seconds left to wait: 0 means that the application went through, 90 that
    // she has to wait that long.
    routes::showToast(secondsToWait < 1 ? lang::text(text_id::ApplicationSent)
                                        : lang::format(text_id::ApplyAgainIn, MyTimer::format(secondsToWait)));
}

}  // namespace

bool GangMake::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "bg_1.jpg");
    _root = &ui::addLayout(*this, guild::layout("1"), [this](Widget& button) { buttonCallback(button.tag()); });
    attachList(_joinList, tag::JoinList, [this](int page) { sendGangList(page); });
    // Pages follow the text that was last searched for, not what the field holds now; otherwise
    // editing the field would mix two searches in one list.
    attachList(_searchList, tag::SearchList, [this](int page) { sendFindGang(_lastSearch, page); });
    TabButton::attach(*_root, {tag::JoinTab, tag::FoundTab, tag::SearchTab}, [this](int index) {
        // Turns the index into the tab's tag, 2 into 43, so that tabs and buttons share one
        // handler.
        buttonCallback(tag::JoinTab + index);
    })->select(0);
    return true;
}

void GangMake::onExit() {
    RequestLayer::onExit();
    MajorInfo::getInstance()->showGuide(this);
}

void GangMake::setBufferData(ReadBuffer& body) {
    const auto page = readGuildPage(body);
    // The failure shows only after reading, so the page is kept aside until then and a broken one
    // does not reach the list.
    if (!body.failed()) _joinList.addNextPage(page);
}

void GangMake::attachList(GuildList& guilds, int listTag, GuildList::LoadPage loadPage) {
    // The row lambda keeps a reference to the list, which works because both lists are members of
    // this screen and hold their own lambdas.
    guilds.attach(
        _root->get<ListView>(listTag), {guild::layout("2"), guild::layout("2_0"), tag::MoreWords},
        [this, &guilds](int index, Widget& row) { createCardInfo(guilds.entries()[index], row); }, std::move(loadPage));
}

void GangMake::createCardInfo(const GangMakeInfo& info, Widget& row) {
    using guild::Obstacle;
    row.get<Text>(row_tag::Name).setText(info.name);
    row.get<Text>(row_tag::Level).setNumber(info.level);
    row.get<ImageView>(row_tag::Emblem).setPicture(guild::emblem(info.icon));
    row.get<Text>(row_tag::Members).setText(guild::outOf(info.members, info.maxMembers));

    const MajorInfo& player = *MajorInfo::getInstance();
    // Uses the player's values at the time of drawing; a row is judged anew only when its list is
    // redrawn.
    const Obstacle obstacle = guild::obstacleTo(info, player.level, player.fightValue);
    // There is a single obstacle, the first that obstacleTo() finds, so at most one of these four
    // notes shows. A full guild that also asks for a higher level says only that it is full.
    row.get(row_tag::Closed).setVisible(obstacle == Obstacle::Closed);
    row.get(row_tag::Full).setVisible(obstacle == Obstacle::Full);
    row.get(row_tag::NeedsLevel).setVisible(obstacle == Obstacle::Level);
    row.get(row_tag::NeedsPower).setVisible(obstacle == Obstacle::FightValue);
    for (const int least : {row_tag::LeastLevel, row_tag::LeastPower}) row.get<Text>(least).setNumber(info.ruleValue);

    auto& apply = row.get<Widget>(row_tag::Apply);
    // The id is copied because `info` refers into the list's vector, whose entries can move when
    // another page is added.
    apply.onTap([this, id = info.id](Widget&) { sendoinApply(id); });
    guild::offer(apply, obstacle == Obstacle::None);
}

void GangMake::ShowJoinLayer() { showPanel(tag::JoinPanel); }
void GangMake::ShowCreationLayer() { showPanel(tag::FoundPanel); }
void GangMake::ShowFindLayer() { showPanel(tag::SearchPanel); }

void GangMake::showPanel(int panelTag) {
    for (const int each : {tag::JoinPanel, tag::FoundPanel, tag::SearchPanel}) {
        Node& panel = _root->get(each);
        panel.setVisible(each == panelTag);
        // The chosen panel is also raised above the other two, not just made visible.
        panel.setZOrder(each == panelTag ? 1 : 0);
    }
}

void GangMake::buttonCallback(int button) {
    switch (button) {
    case tag::JoinTab: return ShowJoinLayer();
    case tag::FoundTab: return ShowCreationLayer();
    case tag::SearchTab: return ShowFindLayer();
    case tag::ChooseEmblem: return chooseEmblem();
    case tag::Found: return found();
    case tag::Search: return search();
    case tag::Back:
    case tag::SecondBack: return routes::showHub();
    }
}

void GangMake::chooseEmblem() {
    // Runs when the popup is confirmed. Until then `_icon` keeps its value, so a guild founded
    // without a choice is sent with icon 0.
    GangHeadMsg::open(this)->setShowCallback([this](int icon) {
        _icon = icon;
        _root->get<ImageView>(tag::Emblem).setPicture(guild::emblem(icon));
    });
}

void GangMake::found() {
    const std::string& name = _root->get<TextField>(tag::NameField).text();
    if (name.empty()) return routes::showToast(lang::text(text_id::EnterGuildName));
    sendCreateGang(name, _icon);
}

void GangMake::search() {
    const std::string& text = _root->get<TextField>(tag::SearchField).text();
    if (text.empty()) return routes::showToast(lang::text(text_id::EnterGuildName));
    // The results for this text are already listed or requested; asking again would append the
    // same first page a second time.
    if (text == _lastSearch) return;
    // Clearing also sets the page count back to 0, so that the answer counts as the first page of
    // the new search.
    _searchList.clear();
    _lastSearch = text;
    sendFindGang(text, 0);
}

void GangMake::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::GuildList):
        // A page that does not parse leaves the list and its page count unchanged, so the same
        // page can be requested again.
        if (const auto page = parse(reply, readGuildPage)) _joinList.addNextPage(*page);
        break;
    case replyTo(Command::GuildSearch):
        if (const auto page = parse(reply, readGuildPage)) _searchList.addNextPage(*page);
        break;
    case replyTo(Command::GuildApply):
        if (const auto seconds = parse(reply, &ReadBuffer::GetInt)) reportApplication(*seconds);
        break;
    case replyTo(Command::GuildFound): enterFoundedGuild(reply); break;
    }
}

void GangMake::enterFoundedGuild(RecvPackage* reply) {
    // The home is created before parsing because the reply holds the guild's body first and the
    // premium behind it: the home reads its part, then GetInt() finds the premium.
    const Ref<GangLayer> home = GangLayer::create();
    const auto premium = parse(reply, [&home](ReadBuffer& body) {
        home->setBufferData(body);
        return body.GetInt();
    });
    // On failure the new home goes with its last reference, and this screen and the player's data
    // stay as they were.
    if (!premium) return;
    // The home has to be added while this screen still has a parent to add it to.
    parent()->addChild(home);
    routes::showToast(lang::text(text_id::GuildFounded));
    MajorInfo& player = *MajorInfo::getInstance();
    player.inGuild = true;
    player.premium = *premium;
    serviceMajor::getInstance()->setMajor();
    // Comes last, since the parent may hold the last reference to this screen.
    removeFromParent();
}
