/*
 * Runs the battlefield screen: replies and broadcasts change _war, and the show methods then draw
 * from it. The reply to entering fills everything and builds the grid. From then on each full
 * update schedules one refresh request, whose reply is the next full update, so the map keeps
 * itself current. Attack replies and broadcasts change a few numbers at once and ask for an early
 * refresh when owners may have changed. Leaving waits for the server's reply, and for a shown
 * fight to end, before the lobby opens.
 */
#include "guild/war/GangFightMap.h"

#include "base/Routes.h"
#include "battle/BattleEntry.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/base/Events.h"
#include "guild/GuildViews.h"
#include "guild/war/WarLists.h"
#include "guild/war/WarMapTags.h"
#include "replies/RadioMgr.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/MyTimer.h"

using namespace eng;
namespace tag = war_tag;

namespace text_id {
enum { BattlefieldChanged = 202, StillResting = 203, StrongholdTaken = 205, AttackFailed = 206 };
}

namespace {

constexpr int MapLayout = 1;
constexpr const char* RefreshTimer = "refresh";
constexpr float RefreshSeconds = 5;
// Refusals which show that the map is out of date.
enum Status { AlreadyHeld = 474, TeamResting = 479 };

}  // namespace

// The layout must come before the timers and the side panels, since both look up widgets in _root.
bool GangFightMap::init() {
    if (!RequestLayer::init()) return false;
    _warInfo = notifications().listen(notification::WarInfo, [this](const Event& event) {
        if (const auto* broadcast = event.data<RecvPackage*>()) MsgSendFightDataInfo(*broadcast);
    });
    _warEnd = notifications().listen(notification::WarEnd, [this](const Event&) { MsgSendWarEnd(); });

    _root = &ui::addLayout(*this, war_ui::layout(MapLayout), [this](Widget& button) { buttonCallback(button); });
    // Starts at 0; the real value comes with showOwnNumbers. Its callback is what lets the player
    // attack again.
    _cooldownTimer = MyTimer::create(
        0, this, [this](Text&) { MyUpdateTimeCallback(); }, &_root->get<Text>(tag::Cooldown));
    _warTimer = MyTimer::create(
        0, this, [this](Text&) { WarEndUpdateTimeCallback(); }, &_root->get<Text>(tag::TimeLeft));
    addSidePanels();
    return true;
}

void GangFightMap::onEnter() {
    RequestLayer::onEnter();
    // Whoever opens the map may already have called setEnterData with the reply, in which case
    // asking again would be pointless.
    if (!_givenData) sendEnterWar();
}

void GangFightMap::onExit() {
    RequestLayer::onExit();
    // The handlers capture this, so the subscriptions end when the map leaves the scene.
    _warInfo.reset();
    _warEnd.reset();
}

void GangFightMap::setEnterData(ReadBuffer& body) {
    // Read into a local first, so that _war is still untouched when the body proves too short.
    WarSnapshot snapshot = readWarState(body);
    if (body.failed()) return;
    _givenData = true;
    _war.enter(std::move(snapshot));
    // The cells are built only once, from the first complete snapshot. Later updates go through
    // fillGrid, which changes the existing cells.
    if (std::exchange(_gridToBuild, false)) buildGrid();
    showUpdate();
}

void GangFightMap::sendUpdateWarData() {
    // An early refresh replaces the waiting one; the reply schedules the next through showUpdate.
    // Once the war is over nothing is requested, which ends the cycle.
    unschedule(RefreshTimer);
    if (!_warOver) requestQuietly(Command::WarRefresh);
}

void GangFightMap::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Reports: return sendReportList();
    case tag::Ranking: return sendLookTop();
    // Only asks to leave. The screen changes in onLeft, when the server has answered with the
    // player's new totals.
    case tag::Leave: return sendEixtWar();
    }
}

void GangFightMap::attack(int strongholdId) {
    // While the cooldown runs, the tap ends here with a notice and no request goes out.
    _cooling ? routes::showToast(lang::text(text_id::StillResting)) : sendOccupyRes(strongholdId);
}

void GangFightMap::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::WarEnter): parse(reply, [this](ReadBuffer& body) { setEnterData(body); }); break;
    case replyTo(Command::WarRefresh):
        if (const auto update = parse(reply, readWarRefresh)) {
            _war.refresh(*update);
            showUpdate();
        }
        break;
    case replyTo(Command::WarAttack):
        if (auto attack = parse(reply, readWarAttack)) onAttacked(std::move(*attack));
        break;
    case replyTo(Command::WarReports):
        if (const auto reports = parse(reply, readWarReports)) showReports(*reports);
        break;
    case replyTo(Command::WarReplay):
        if (auto record = parse(reply, [](ReadBuffer& body) { return readFightRecord(body, FightTypeFrom::GuildWar); }))
            showFight(std::move(**record), {});
        break;
    case replyTo(Command::WarRanking):
        if (const auto ranking = parse(reply, readWarRanking)) {
            // Has to come before showRanking, which lists the guilds and players of _war and takes
            // only the player's own numbers from the reply.
            _war.rank(*ranking);
            showRanking(*ranking);
        }
        break;
    case replyTo(Command::WarLeave):
        if (const auto purse = parse(reply, readWarPurse)) onLeft(*purse);
        break;
    default:
        if (reply->GetStatus() == AlreadyHeld || reply->GetStatus() == TeamResting) sendUpdateWarData();
    }
}

void GangFightMap::onAttacked(WarAttack attack) {
    // With a fight to show, the text is kept until the battle closes, so that it does not give the
    // outcome away. Without one it appears at once.
    std::string result = lang::format(attack.taken ? text_id::StrongholdTaken : text_id::AttackFailed,
                                      attack.pointsGained, attack.honourGained);
    if (attack.fight)
        showFight(std::move(*attack.fight), std::move(result));
    else
        routes::showToast(result);

    // ownGuild is a copy that countHoldings makes from the guild list, so the next refresh sets
    // this score again from that list.
    _war.ownGuild.score = attack.ownScore;
    _war.standing.points = attack.points;
    _war.standing.cooldown = attack.cooldown;
    showOwnNumbers();
    // The reply names no owners, so a taken stronghold changes hands on the map only through a
    // refresh.
    if (attack.taken) sendUpdateWarData();
}

void GangFightMap::onLeft(const WarPurse& purse) {
    MajorInfo& player = *MajorInfo::getInstance();
    player.coins = purse.coins;
    player.third = purse.third;
    serviceMajor::getInstance()->setMajor();
    _left = true;
    // With a battle on screen the change to the lobby is left to FightEndResult, which checks
    // _left.
    if (!_fightShown) routes::showGuildWarLobby();
}

void GangFightMap::showFight(FightRecord record, std::string resultText) {
    // Stops the waiting refresh while the battle opens; FightEndResult asks for a new one.
    unschedule(RefreshTimer);
    _fightShown = true;
    _resultText = std::move(resultText);
    battle::open(FightTypeFrom::GuildWar, std::move(record),
                 {.host = this, .onEnd = [this](int completion) { FightEndResult(completion); }});
}

void GangFightMap::FightEndResult(int) {
    // Takes up the refresh cycle again, unless the war ended during the battle.
    sendUpdateWarData();
    _fightShown = false;
    if (!_resultText.empty()) routes::showToast(_resultText);
    // A battle that was still loading when the war ended does not know of it. If it does, its lobby replaces this one
    // before either is shown.
    if (_left) routes::showGuildWarLobby();
}

void GangFightMap::MsgSendFightDataInfo(RecvPackage* broadcast) {
    const auto news = parse(broadcast, readWarBroadcast);
    if (!news) return;
    if (news->resync) routes::showToast(lang::text(text_id::BattlefieldChanged));
    // True when the server asks for a resync or the player lost the clash. Otherwise the waiting
    // refresh keeps its time.
    if (_war.hear(*news)) sendUpdateWarData();
    _root->get<Text>(tag::EventLine).setText(clashText(news->clash));
    // A broadcast carries no time, and the war's clock must not jump back to that of the last refresh.
    _war.standing.secondsLeft = _warTimer->getSecondTime();
    showDataInfo();
}

void GangFightMap::MsgSendWarEnd() {
    // Keeps a fight that ends later, or a cooldown that runs out, from requesting further
    // refreshes.
    _warOver = true;
    sendEixtWar();
}

void GangFightMap::MyUpdateTimeCallback() {
    _cooling = false;
    sendUpdateWarData();
}

void GangFightMap::showUpdate() {
    fillGrid();
    fillSidePanels();
    // Scheduled once per update instead of repeating, so the five seconds count from the last
    // reply and slow replies do not pile up requests.
    scheduleOnce(RefreshTimer, RefreshSeconds, [this] { DataScheduleTime(); });
    showDataInfo();
}

void GangFightMap::showDataInfo() {
    const MajorInfo& player = *MajorInfo::getInstance();
    _root->get<Text>(tag::PlayerName).setText(player.name);
    cast::showHead(_root->get<ImageView>(tag::Avatar), player.avatar);
    _root->get<Text>(tag::GuildName).setText(_war.ownGuild.name);
    _root->get<ImageView>(tag::GuildIcon).setPicture(guild::emblem(_war.ownGuild.icon));
    _root->get<Text>(tag::GuildRank).setNumber(_war.standing.guildRank);
    _root->get<Text>(tag::Defences).setNumber(_war.standing.defences);
    // Restarts the war's clock from standing, so a caller without a fresh time must first store
    // the timer's own value there.
    _warTimer->setCountDown(_war.standing.secondsLeft);
    showOwnNumbers();
}

// Kept apart from showDataInfo because an attack's reply brings just these numbers and no time
// left; the war's clock is not touched here.
void GangFightMap::showOwnNumbers() {
    _root->get<Text>(tag::Points).setNumber(_war.standing.points);
    _root->get<Text>(tag::GuildScore).setNumber(_war.ownGuild.score);
    _cooldownTimer->setCountDown(_war.standing.cooldown);
    // A cooldown of 30 blocks attacks until the timer's callback clears the flag; one of 0 allows
    // them at once.
    _cooling = _war.standing.cooldown > 0;
}
