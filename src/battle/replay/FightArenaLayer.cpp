/*
 * Plays the first wave of a record over a backdrop and then closes the battle in the way that
 * suits the mode it came from. loadFightAllResource() has to run before the layer enters, because
 * onEnter() builds the wave from the stored record. The end of the replay and the jump button both
 * lead to jumpCallback(), where _ended lets only the first call through. A story fight is set up
 * but not started on entering, and it keeps its assets on exit.
 */
#include "battle/replay/FightArenaLayer.h"

#include "base/Routes.h"
#include "battle/replay/mapBackGround.h"
#include "battle/result/FightResult.h"
#include "data/sheets/SystemRows.h"
#include "engine/app/Director.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "replies/RadioMgr.h"
#include "ui/Sounds.h"

using namespace eng;

namespace {
constexpr const char* Backdrop = "pass/bg_cartoon.jpg";
}

bool FightArenaLayer::init() {
    // The newest layer replaces the previous one; the pointer is weak, so it does not keep a
    // closed battle alive.
    s_shared = this;
    return BattleLayer::init();
}

std::vector<int> FightArenaLayer::loadFightAllResource(FightTypeFrom from, FightRecord record,
                                                       battle::Options options) {
    _from = from;
    _extra = options.extra;
    _onLeave = std::move(options.onLeave);
    std::vector<std::string> pictures;
    // An exploration draws its ground through mapBackGround instead, so this picture is not needed
    // there.
    if (from != FightTypeFrom::Exploration) pictures.emplace_back(Backdrop);
    return takeRecord(std::move(record), std::move(options.onEnd), pictures);
}

void FightArenaLayer::onEnter() {
    BattleLayer::onEnter();
    sound::playMusic(sound::BossMusic);
    // Only noted here; jumpCallback() uses it to choose between the lobby and simply closing the
    // layer.
    _warEnd = notifications().listen(notification::WarEnd, [this](const Event&) { _warEnded = true; });
    addBackdrop();
    for (const int tag : {SoulsPill, CoinsPill}) hud().get(tag).setVisible(false);
    controls().get(Speed).setVisible(!isStory());

    // Needs the HUD from the base class, and must precede woundStoryLeads(), which looks the
    // fighters up.
    loadFightPosResource();
    if (!isStory())
        startFight();
    else if (_woundsLeads)
        woundStoryLeads();
    if (prefersFast(false)) setFast(true);
}

void FightArenaLayer::onExit() {
    BattleLayer::onExit();
    _warEnd.reset();
    // The story's next scene shows the same figures.
    if (!isStory()) delectFightData();
}

void FightArenaLayer::addBackdrop() {
    if (_from == FightTypeFrom::Exploration) {
        addChild(mapBackGround::create(_extra, true), BackdropZ);
    } else {
        addChild(Sprite::create(Backdrop), BackdropZ)->setAnchor(anchor::BottomLeft);
    }
}

void FightArenaLayer::woundStoryLeads() {
    constexpr std::array<std::pair<int, double>, 2> ShareLost{{
        {stationKey(true, Station::BackMiddle), 0.85},
        {stationKey(false, Station::BackMiddle), 0.05},
    }};
    for (const auto& [key, share] : ShareLost) {
        // The share is taken of the current hp and cut to a whole number: 1001 hp at 0.85 passes
        // -850. An empty station is skipped.
        if (Fighter* lead = fighterAt(key)) lead->control().setLife(-static_cast<int>(lead->control().hp() * share));
    }
}

// Runs after the number banner, by which time the battle may have ended; the _ended test keeps the
// button hidden then.
void FightArenaLayer::JumpRoundActionCallback() { controls().get(Jump).setVisible(!isStory() && !_ended); }

void FightArenaLayer::replayFight() { log("FightArenaLayer::replayFight"); }

void FightArenaLayer::jumpCallback() {
    // The jump button can be pressed while the one-second end timer is still pending, so this may
    // be reached twice.
    if (std::exchange(_ended, true)) return;
    stopReplay();
    director().setTimeScale(1);
    controls().setVisible(false);
    // Only a lost tower fight reports Lost; other modes report Completed even after a defeat.
    if (_onEnd) _onEnd(_from == FightTypeFrom::Tower && !_record.win ? battle::Lost : battle::Completed);

    // Without a summary only a guild war closes itself here; for other modes the layer stays until
    // something else takes it away.
    if (_record.summary) {
        hud().setVisible(false);
        addChild(FightResult::create(*_record.summary, _extra, [this] { leaveHost(); }), ResultZ);
    } else if (_from == FightTypeFrom::GuildWar) {
        _warEnded ? routes::showGuildWarLobby() : removeFromParent();
    }
}

void FightArenaLayer::leaveHost() {
    // Read before the removal, which detaches the layer from its parent.
    Node* host = parent();
    removeFromParent();
    if (_from == FightTypeFrom::GuildBoss && tag() == battle::OverlayTag) host->removeFromParent();
    if (_onLeave) _onLeave();
}
