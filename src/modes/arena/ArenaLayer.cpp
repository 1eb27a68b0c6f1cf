/*
 * Shows the ladder as an arc of rivals with the player's own entry last, and sends challenges from
 * it. A ladder reply fills the labels and the arc. Choosing a rival shows a formation from the
 * cache or requests it, and the reply goes through the cache as well. Requests raise the waiting
 * overlay on the host screen, and the reply handler lowers it.
 */
#include "modes/arena/ArenaLayer.h"

#include "base/Routes.h"
#include "battle/BattleEntry.h"
#include "data/ServiceEvents.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "heroines/formation/ZhenXingLayer.h"
#include "modes/arena/ArenaPopups.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

namespace text_id {
enum { LadderChanged = 142 };
}

namespace {

namespace tag {
enum {
    Ranking = 10,
    Rules = 11,
    Reports = 12,
    FirstHead = 13,
    Back = 19,
    Fight = 20,
    Name = 21,
    Ornament = 223,
    Energy = 369,
    Level = 370,
    Points = 371,
    Rank = 375,
};
}

// The underlying type makes the reason a one-byte field of the ladder request.
enum class ListReason : char { Refresh = 0, Entering = 1 };

constexpr int RankChangedStatus = 162;
constexpr int LayoutZOrder = 2;
constexpr int ViewerZOrder = 100;

MajorInfo& player() { return *MajorInfo::getInstance(); }

}  // namespace

void ArenaLayoutExpand::onEnter() {
    BaseLayer::onEnter();
    // The ladder keeps a reference to this screen, which as its parent has to outlive it.
    addChild(ArenaLayer::create(*this));
}

void ArenaLayer::onEnter() {
    Panel::onEnter();
    listenForReplies();
    serviceAllMsg::getInstance()->addListener(this, [this](const ActionData& action) { handleServiceEvent(action); });
    // Energy can be bought here, when a challenge finds too little.
    serviceMajor::getInstance()->addListener(
        this, [this](const ActionData&) { _root->get<Text>(tag::Energy).setNumber(player().energy); });
    BGMgr::addBG(this);
    loadGameResource();
    request(Command::Ladder, ListReason::Entering);
    if (_host.opening() == ArenaLayoutExpand::WithReports) openArenaPopup<PopupArenaReport>(this);
    // This has to follow loadGameResource, because the listeners registered above reach their
    // widgets through _root.
    serviceAllMsg::getInstance()->sendService();
    player().showGuide(this);
}

void ArenaLayer::onExit() {
    Panel::onExit();
    stopListeningForReplies();
    if (serviceAllMsg* dots = serviceAllMsg::existingInstance()) dots->removeListener(this);
    if (serviceMajor* service = serviceMajor::existingInstance()) service->removeListener(this);
}

void ArenaLayer::loadGameResource() {
    _root = &ui::addLayout(*this, "scenes/quorvel_arena/quorvel_arena.ExportJson",
                           [this](Widget& button) { buttonCallback(button); });
    _root->setZOrder(LayoutZOrder);
    _root->get<Text>(tag::Name).setText(player().name);
    _root->get<Text>(tag::Level).setNumber(player().level);
    for (const auto& [position, placed] : player().formation) {
        const auto card = player().cards.find(placed.id);
        // Only positions from 0 up to, but not including, PetPosition have a head here, and a
        // placed id may have no card. Position 2 with a known card dresses the widget with tag 13
        // + 2 = 15.
        if (position < 0 || position >= ZhenData::PetPosition || card == player().cards.end()) continue;
        cast::dressHead(_root->get<ImageView>(tag::FirstHead + position), card->second);
    }
    _arc = addChild(make<LadderArc>(_root->get(tag::Ornament), [this](int index) { chooseRival(index); }));
}

void ArenaLayer::loadFighterResource(LadderList ladder) {
    _ownRank = ladder.ownRank;
    _root->get<AtlasText>(tag::Rank).setText(formatText("%05d", ladder.ownRank));
    _root->get<Text>(tag::Points).setNumber(ladder.points);
    player().energy = ladder.energy;
    // The energy is stored first because the listener on this service reads it from the player.
    serviceMajor::getInstance()->setMajor();

    // Counted before the player's own entry is added. With 4 rivals the reversed list fills
    // indices 0 to 3, the own entry becomes 4, and index 3 is selected: the rival that came first
    // in the reply.
    const int rivalCount = static_cast<int>(ladder.rivals.size());
    std::ranges::reverse(ladder.rivals);
    FighterInfo& own = ladder.rivals.emplace_back();
    own.id = ladder.ownId;
    own.name = player().name;
    own.level = player().level;
    own.rank = ladder.ownRank;
    _arc->setEntries(std::move(ladder.rivals));
    _arc->select(rivalCount - 1);
    if (_viewer) _viewer->close();
}

void ArenaLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Ranking: return openArenaPopup<PopupArenaRank>(this);
    case tag::Rules: return openArenaPopup<PopupArenaRule>(this);
    case tag::Reports: return openReports();
    case tag::Back: return routes::showHub();
    case tag::Fight:
        if (const FighterInfo* rival = _arc->selected())
            request(Command::LadderFight, _ownRank, rival->id, rival->rank);
        break;
    }
}

void ArenaLayer::openReports() {
    openArenaPopup<PopupArenaReport>(this);
    // The flag is cleared before setAllMsg is called, since the handler for the red dots takes the
    // mark on the reports button from such a set.
    serviceAllMsg& dots = *serviceAllMsg::getInstance();
    (*dots.getAllMsg())[allmsg::Arena] = false;
    dots.setAllMsg();
}

void ArenaLayer::chooseRival(int index) {
    player().showGuide(this);
    // Relies on loadFighterResource putting the own entry last: with 4 rivals there are 5 entries,
    // and index 4 is the player herself, who cannot be chosen.
    const bool isOwn = index == std::ssize(_arc->entries()) - 1;
    // Tapping the selected rival again does nothing while her formation is visible, but brings it
    // back once the viewer is hidden.
    const bool isOnShow = index == _arc->selectedIndex() && _viewer && _viewer->isVisible();
    if (isOwn || isOnShow) return;

    _arc->select(index);
    if (!showFormation()) request(Command::RivalFormation, _arc->selected()->id, _arc->selected()->rank);
}

bool ArenaLayer::showFormation() {
    const FighterInfo* rival = _arc->selected();
    // A formation stays cached for the life of this layer, so a rival seen once is not requested
    // again, even after the ladder is refreshed.
    if (!rival || !_formations.contains(rival->id)) return false;
    if (!_viewer) _viewer = addChild(ZhenXingLayer::create(), ViewerZOrder);
    _viewer->setOwnerName(rival->name);
    _viewer->setZhenXing(_formations.at(rival->id), rival->level, rival->power, false);
    return true;
}

void ArenaLayer::offerRefresh() {
    // The same function is passed for both callbacks, so whichever one the box runs, the ladder is
    // requested again.
    const auto refresh = [this] { request(Command::Ladder, ListReason::Refresh); };
    MessageBoxTest::ask(this, lang::text(text_id::LadderChanged), refresh, refresh);
}

void ArenaLayer::socketEventHandler(RecvPackage* reply) {
    // Comes first because the return for a changed rank would otherwise leave the overlay up.
    _host.hideWaiting();
    const int command = filter(this, reply);
    // The status is tested ahead of the command, so it leads to the refresh offer whichever
    // request was answered.
    if (reply->GetStatus() == RankChangedStatus) return offerRefresh();

    switch (command) {
    case replyTo(Command::Ladder):
        if (auto ladder = parse(reply, readLadder)) loadFighterResource(std::move(*ladder));
        break;
    case replyTo(Command::RivalFormation):
        if (const auto rival = parse(reply, readLadderFormation)) {
            _formations[rival->rivalId] = rival->zhen;
            // Shows the current selection, not necessarily the rival in this reply. If A was
            // requested and B has been chosen since, A is only cached, and B appears only if her
            // formation is known.
            showFormation();
        }
        break;
    case replyTo(Command::LadderFight): battle::open(FightTypeFrom::Ladder, reply->GetBuffer()); break;
    }
}

void ArenaLayer::handleServiceEvent(const ActionData& action) {
    log("main layer service's event %d!!!", action.value);
    // The data pointer is cast only after this test, since just this type of event is taken to
    // carry an allmsg.
    if (action.type != service_event::RedDots) return;
    MyTipsNode::setRedTag(&_root->get(tag::Reports), (*static_cast<const allmsg*>(action.data))[allmsg::Arena]);
}
