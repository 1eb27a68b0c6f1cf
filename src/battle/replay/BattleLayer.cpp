/*
 * Replays a recorded fight: takeRecord() keeps the record and starts loading its pictures,
 * onEnter() builds the HUD and the fighter layer, and loadFightPosResource() then places a wave's
 * teams. startFight() runs the opening as a small state machine that moves on through nextStep()
 * and ends by scheduling update(). From there update() hands events to the fighters one group at a
 * time and waits until all of them are idle. _nextWave and _nextAct are the cursors into the
 * record, and wave() reads the entry before _nextWave, so it is valid only once a wave has been
 * built. Subclasses decide what follows a wave in finishWave() and EndFightDelayTimer().
 */
#include "battle/replay/BattleLayer.h"

#include "base/Format.h"
#include "data/MajorInfo.h"
#include "data/sheets/SystemRows.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "ui/Layout.h"
#include "ui/Sounds.h"

using namespace eng;

namespace {

constexpr int FighterLayerTag = 10;
constexpr const char* FightBanner = "ui_zd113.png";
// Indexed by the wave number less one, so the three entries serve waves 1 to 3.
constexpr std::array WaveBanners{"ui_zd116.png", "ui_zd114.png", "ui_zd115.png"};

// The role id is part of the key, so roles on the same device keep separate speed choices.
std::string speedKey() { return formatText("fightspeed_%s", MajorInfo::getInstance()->roleId); }

// Slides in to the middle, rests, and bursts.
void sweep(Node& banner, Vec2 from, float afterwards, std::function<void()> onEnd) {
    banner.setPosition(from);
    // Hidden rather than removed before the second delay: the sequence runs on the banner itself,
    // so removing it there would keep onEnd from being reached.
    banner.runAction(act::sequence({
        act::moveTo(0.3f, {windowCentre().x, from.y}),
        act::delay(0.3f),
        act::together({act::fadeOut(0.1f), act::scaleTo(0.2f, 4)}),
        act::hide(),
        act::delay(afterwards),
        act::call(std::move(onEnd)),
        act::removeSelf(),
    }));
}

}  // namespace

bool BattleLayer::init() {
    srand48(std::time(nullptr));
    return RequestLayer::init();
}

std::vector<int> BattleLayer::takeRecord(FightRecord record, EndCallback onEnd,
                                         const std::vector<std::string>& pictures) {
    _record = std::move(record);
    _onEnd = std::move(onEnd);
    // Built from the member, because the parameter has been moved from by now.
    _assets = BattleAssets(_record);
    _assets.addPicture(FightBanner);
    for (const std::string& picture : pictures) _assets.addPicture(picture);
    _assets.loadInBackground();
    return _record.cardIds();
}

void BattleLayer::onEnter() {
    RequestLayer::onEnter();
    // The time scale belongs to the director and outlives this layer, which is why onExit() sets
    // it back to 1.
    director().setTimeScale(NormalSpeed);
    reloadSillInfo();
    // Must come before any wave is built: fighters are constructed with _panels, which is created
    // here.
    addHud();
    _fighterLayer = addChild(Layer::create(), FightersZ, FighterLayerTag);
    _cutIn.setBlankScreen(_fighterLayer);
}

void BattleLayer::onExit() {
    RequestLayer::onExit();
    director().setTimeScale(1);
    sound::playMusic(sound::HubMusic);
}

void BattleLayer::addHud() {
    _hud = &ui::addLayout(*this, "scenes/quorvel_control/quorvel_control.ExportJson");
    // Only the HUD's own widgets take touches: one on the stage's backdrop reaches it and sets it scrolling.
    _hud->setZOrder(HudZ);
    _hud->get<Text>(Coins).setNumber(MajorInfo::getInstance()->coins);
    _panels = _hud->addChild(Node::create());

    // Any button other than Jump toggles the speed. The choice is stored here and not in
    // setFast(), so applying a stored preference does not write it again.
    _controls = &ui::addLayout(*this, "scenes/quorvel_control/quorvel_control_4.ExportJson", [this](Widget& button) {
        if (button.tag() == Jump) return jumpCallback();
        setFast(!_fast);
        settings().setBool(speedKey(), _fast);
    });
    _controls->setZOrder(ControlsZ);
}

bool BattleLayer::prefersFast(bool atFirst) const { return settings().getBool(speedKey(), atFirst); }

void BattleLayer::setFast(bool fast) {
    _fast = fast;
    director().setTimeScale(fast ? FastSpeed : NormalSpeed);
    _controls->get<Button>(Speed).setPicture(fast ? "ui_zd18.png" : "ui_zd16.png");
}

Fighter* BattleLayer::fighterAt(int key) {
    // Uses find() because operator[] would insert a null entry, which forEachFighter() and
    // update() would then dereference.
    const auto found = _fighters.find(key);
    return found == _fighters.end() ? nullptr : found->second.get();
}

// The visitor must not add or remove fighters, since the map is being walked while it runs.
void BattleLayer::forEachFighter(const std::function<void(Fighter&)>& visit) {
    for (const auto& [key, fighter] : _fighters) visit(*fighter);
}

void BattleLayer::removeFighter(int key) {
    // The fighter is out of the map before leave() runs, so a lookup made meanwhile no longer
    // finds it, while the extracted node still holds a reference. An unknown key does nothing.
    if (const auto removed = _fighters.extract(key)) removed.mapped()->leave();
}

void BattleLayer::loadFightPosResource() {
    // Comes first because wave() reads index _nextWave - 1. The first team is built for wave 1
    // only and carries over with the state it has; the second team is rebuilt for each wave.
    ++_nextWave;
    _hud->get<Text>(Round).setNumber(0);
    if (_nextWave == 1) loadFightersInfo(wave().first, true);
    loadFightersInfo(wave().second, false);
    CreateRoundData();
}

void BattleLayer::ReleaseFightData(bool firstTeam) {
    for (int station = 0; station < SecondTeamKeys; ++station) {
        removeFighter(stationKey(firstTeam, station));
        _panels->removeChildByTag(stationKey(firstTeam, station));
    }
}

void BattleLayer::loadFightersInfo(const FightTeam& team, bool firstTeam) {
    // The side is cleared first, or the old occupants would make place() turn the new members
    // away.
    ReleaseFightData(firstTeam);
    const auto place = [&](const teamInfoData& member) -> Fighter* {
        const int key = stationKey(firstTeam, member.station);
        // When two members name the same station, the first listed keeps it and the second is
        // logged and dropped.
        if (!Station{firstTeam, member.station}.exists() || _fighters.contains(key)) {
            log("fight: card %d cannot stand on station %d", member.cardId, member.station);
            return nullptr;
        }
        return _fighters[key] = make<Fighter>(member, firstTeam, *this, *_panels);
    };

    std::vector<Fighter*> members;
    for (const teamInfoData& member : team.members) {
        if (Fighter* fighter = place(member)) members.push_back(fighter);
    }
    // Auras are handed out before the pet is placed, so the pet neither gives nor receives one.
    addAuras(members);
    if (team.petId != 0) place({.station = PetPosition, .cardId = team.petId});
}

// A leader's aura reaches every member with its timesGroup, the leader included. With a leader of
// group 3 in a team of groups 3, 3 and 5, two fighters get it. Two leaders of the same group add
// it twice.
void BattleLayer::addAuras(const std::vector<Fighter*>& team) {
    for (const Fighter* leader : team) {
        if (!leader->card().isLeader()) continue;
        const int group = leader->card().timesGroup;
        for (Fighter* member : team) {
            if (member->card().timesGroup == group) member->addGuangHuan(group);
        }
    }
}

void BattleLayer::CreateRoundData() {
    // This loop only logs; the replay reads the events straight from wave().
    for (const msgObject& event : wave().events) {
        log("[%d]Station[%d]:%d----%d, Arg=%d", event.order, event.firstTeam, event.station,
            static_cast<int>(event.code), event.value);
    }
    // Without these resets update() would take the new wave for one that is already over.
    _nextAct = 0;
    _fightOver = false;
}

void BattleLayer::startFight() {
    _step = Step::RunIn;
    nextStep();
}

void BattleLayer::nextStep() {
    // The zero delay leaves the step to the scheduler, so steps do not run nested inside the one
    // that asked for them.
    scheduleOnce("StartFightDelayTimer", 0, [this] { StartFightDelayTimer(); });
}

void BattleLayer::StartFightDelayTimer() {
    // The state is advanced before the step is called: RunIn runs step1() and leaves Banners,
    // Banners runs step2() and leaves Fight, and Fight starts the per-frame loop.
    switch (_step) {
    case Step::RunIn: _step = Step::Banners; return step1();
    case Step::Banners: _step = Step::Fight; return step2();
    case Step::Fight:
        log("kStatusFight");
        _replaying = true;
        return scheduleUpdate();
    }
}

void BattleLayer::step1() { nextStep(); }

void BattleLayer::step2() {
    Sprite* fight = addChild(Sprite::create(FightBanner), ControlsZ);
    Sprite* number = addChild(Sprite::create(WaveBanners[_nextWave - 1]), ControlsZ);
    const float margin = fight->width() / 2;
    // Only this banner's end moves the opening on. The number's callback waits one second longer,
    // so it arrives after the loop has been asked for.
    sweep(*fight, {-margin, 355}, 0, [this] { RoundActionCallback(); });
    sweep(*number, {windowSize().width + margin, 260}, 1, [this] { JumpRoundActionCallback(); });
}

void BattleLayer::update(float dt) {
    // Set during an earlier frame, by the events running out or by the round limit. finishWave()
    // is asked again each frame until it gives a delay; the loop then stops, so
    // EndFightDelayTimer() is scheduled once per wave.
    if (_fightOver) {
        const std::optional<float> delay = finishWave();
        if (!delay) return;
        stopReplay();
        scheduleOnce("EndFightDelayTimer", *delay, [this] { EndFightDelayTimer(); });
        return setFightBgDisplay(true);
    }

    bool allFinished = true;
    for (const auto& [key, fighter] : _fighters) {
        if (!fighter->finishAction()) fighter->update(dt);
        // Asked again after the update, so a fighter that finishes in this frame does not hold the
        // next group back for another one.
        allFinished &= fighter->finishAction();
    }
    if (!allFinished) return;
    if (_nextAct < wave().events.size())
        NextFightAct();
    else
        _fightOver = true;
}

void BattleLayer::stopReplay() {
    _replaying = false;
    unscheduleUpdate();
}

// Events that share an order start together. With orders 1, 1, 2 the first call starts two events
// and leaves _nextAct at 2. This relies on equal orders standing next to each other.
void BattleLayer::NextFightAct() {
    const std::vector<msgObject>& events = wave().events;
    const int order = events[_nextAct].order;
    for (; _nextAct < events.size() && events[_nextAct].order == order; ++_nextAct) {
        const msgObject& event = events[_nextAct];
        // The range is checked before the key is looked up; an event outside it is logged and
        // skipped, as is one whose fighter is gone.
        const bool onTheField = event.station >= 0 && event.station < SecondTeamKeys;
        if (event.code == FightCode::round) {
            playRound(event.value);
        } else if (Fighter* fighter = onTheField ? fighterAt(event.key()) : nullptr) {
            fighter->addActionMsg({event, *fighter});
            fighter->triggStartMsg();
        } else {
            log("fight: event %d of order %d skipped: no fighter at %d", static_cast<int>(event.code), order,
                event.key());
        }
    }
}

void BattleLayer::playRound(int round) {
    _hud->get<Text>(Round).setNumber(round);
    // A negative limit means none. With a limit of 3, the event for round 3 ends the replay: the
    // rest of its group is still started, but the next update() goes to finishWave() and later
    // events are dropped.
    if (_roundLimit >= 0 && round == _roundLimit) _fightOver = true;
}
