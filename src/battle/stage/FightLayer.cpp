/*
 * Runs a story stage from its recorded waves: entering loads the first wave, the enemies run in,
 * and the end of a wave leads to the next one or to the result. On a first clear, dramas and
 * dialogues are slipped in between by passing the next step along as a callback. Souls left by
 * enemies hold up the end of a wave until they are tapped or time out. What they yield is added to
 * the rewards for the result screen, and the wave of each tap is noted for the server.
 */
#include "battle/stage/FightLayer.h"

#include "base/Format.h"
#include "base/StrUtils.h"
#include "battle/BattleEntry.h"
#include "battle/replay/mapBackGround.h"
#include "battle/result/FightResult.h"
#include "battle/result/ResultRules.h"
#include "data/MajorInfo.h"
#include "data/PushStores.h"
#include "data/sheets/SystemRows.h"
#include "engine/app/Director.h"
#include "engine/widgets/Panel.h"
#include "guide/NewbieGuide.h"
#include "scripting/DialogueLayer.h"
#include "scripting/SceneSlide.h"
#include "scripting/TriggerMsgLayer.h"
#include "ui/Sounds.h"

using namespace eng;

namespace {

constexpr float RunInTime = 1.9672132f;
constexpr float BossScale = 1.2f;
constexpr int BossAura = 10;
constexpr int BossWave = 2;
constexpr int NoDialogue = -1;
constexpr const char* NoScene = "-1";
constexpr int DialogueZ = 1000;
constexpr int DramaZ = 100001;
constexpr float EndDelay = 1.5f;
constexpr float EndDelayOnEmptyField = 1;

void showBattleHint(bool show) {
    // Hints are shown or hidden just while the guide is under way and its instance already exists;
    // none is created here.
    if (MajorInfo::getInstance()->guideStep == 0) return;
    if (NewbieGuide* guide = NewbieGuide::existingInstance()) guide->fightingGuide(show);
}

}  // namespace

bool FightLayer::init() {
    s_shared = this;
    return BattleLayer::init();
}

std::vector<int> FightLayer::loadFightAllResource(int stageId, bool firstClear, FightRecord record, EndCallback onEnd) {
    if (const dic_data_pass* row = ConstantsLoader::passConf(stageId)) _stage = *row;
    // Set apart from the row, so that the id is right even when the stage has no row.
    _stage.id = stageId;
    _firstClear = firstClear;
    // The awards must be copied before the record is moved away in the next statement.
    _rewards = record.summary->awards;
    return takeRecord(std::move(record), std::move(onEnd));
}

void FightLayer::onEnter() {
    BattleLayer::onEnter();
    sound::playMusic(isBossStage() ? sound::BossMusic : sound::BattleMusic);
    _backdrop = addChild(mapBackGround::create(_stage.id, false), BackdropZ);
    // Loaded on entering, ahead of the first wave, because every soul of the battle is built from
    // it.
    _soulArt = DropSoul::Art::load();
    addNextWaveButton();
    if (prefersFast(true)) setFast(true);
    loadFightPosResource();
}

void FightLayer::onExit() {
    BattleLayer::onExit();
    delectFightData();
}

void FightLayer::addNextWaveButton() {
    const auto arrow = Armature::create("common/nextfightbutton/nextfightbutton1.ExportJson", "nextfightbutton1");
    arrow->setPosition(arrow->size().centre());
    arrow->setSpeed(0.1f);
    arrow->play(0);

    _nextWaveButton = hud().addChild(Widget::create(), {}, NextWaveTag);
    _nextWaveButton->addChild(arrow);
    _nextWaveButton->setSize(arrow->size());
    _nextWaveButton->setPosition({818, 246});
    _nextWaveButton->setScale(0.8f);
    _nextWaveButton->setVisible(false);
    _nextWaveButton->onTap([this](Widget& button) {
        showBattleHint(false);
        button.setVisible(false);
        // Loading the next wave also starts it, so a tap needs no further step.
        loadFightPosResource();
    });
}

void FightLayer::loadFightPosResource() {
    BattleLayer::loadFightPosResource();
    _drops = wave().drops;
    // Flags and drops share their indices and are renewed together for each wave.
    _dropsTaken.assign(_drops.size(), false);
    forEachFighter([](Fighter& fighter) {
        // Enemies stay out of sight until step1 runs them in.
        if (!fighter.isFirstTeam()) fighter.waitOffScreen();
    });
    if (isBossStage()) markBoss();

    // The first wave needs no life carried over. Later waves skip the prologue and bring the
    // team's bars up to the recorded state first.
    if (waveIndex() == 0) return _firstClear ? playPrologue() : startFight();
    for (const teamInfoData& member : wave().first.members) {
        Fighter* fighter = fighterAt(member.station);
        if (!fighter || !fighter->isFirstTeam() || fighter->isDead()) continue;
        fighter->RefreshControl(member.maxHp);
        // The control is refreshed with the full life and then given the difference: 300 of 1000
        // passes -700. Widening first keeps the subtraction in 64 bits.
        fighter->control().setLife(int64_t{member.hp} - member.maxHp);
    }
    startFight();
}

void FightLayer::markBoss() {
    const int bossId = StrUtils::toInt(_stage.enemyIds);
    forEachFighter([bossId](Fighter& fighter) {
        if (fighter.isFirstTeam() || fighter.isPet() || fighter.cardId() != bossId) return;
        // Multiplies the scale the body already has, so a body at 0.5 ends at 0.6 rather than at
        // 1.2.
        fighter.body().setScale(fighter.body().scale() * BossScale);
        fighter.addGuangHuan(BossAura);
    });
}

void FightLayer::playPrologue() {
    // The drama, if there is one, comes before the dialogue, and the dialogue's end starts the
    // fight.
    const auto talk = [this] { playDialogue(_stage.startDialogue, [this] { startFight(); }); };
    _stage.sceneBefore == NoScene ? talk() : slideToDrama(_stage.sceneBefore, talk);
}

void FightLayer::playDialogue(int dialogueId, std::function<void()> onEnd) {
    // Without a dialogue the next step runs at once, so callers can chain through here in either
    // case.
    if (dialogueId == NoDialogue) return onEnd();
    const auto dialogue = DialogueLayer::create(dialogueId);
    dialogue->setOverFun(std::move(onEnd));
    addChild(dialogue, DialogueZ);
}

void FightLayer::slideToDrama(const std::string& file, std::function<void()> onEnd) {
    // A drama tells of its end as it is destroyed, which may also be along with the battle.
    const auto resume = guarded(this, [this, onEnd = std::move(onEnd)] {
        // The next step is put off by a zero delay rather than run from within the drama's end,
        // and is dropped if the battle is no longer running.
        if (isRunning()) after(0, onEnd);
    });
    slideAcross(*this, DramaZ, [this, file, resume] {
        // The drama plays at normal speed even if the battle was sped up; startFight applies the
        // player's preference again.
        director().setTimeScale(1);
        addChild(TriggerMsgLayer::create(file, resume), DramaZ);
    });
}

void FightLayer::startFight() {
    setFast(prefersFast(true));
    BattleLayer::startFight();
}

void FightLayer::step1() {
    _backdrop->runner();
    forEachFighter(
        [](Fighter& fighter) { fighter.isFirstTeam() ? fighter.run() : fighter.DefendRunForMap(RunInTime); });
    // The wait equals the enemies' running time, so the backdrop stops as they arrive.
    after(RunInTime, [this] { DefendRunCallback(); });
}

void FightLayer::DefendRunCallback() {
    _backdrop->runnerEnd();
    forEachFighter([](Fighter& fighter) {
        if (fighter.isFirstTeam()) fighter.stand();
    });
    // Waves count from 0, so this is the third one. In other waves the call goes straight on to
    // the next step.
    const bool talks = _firstClear && waveIndex() == BossWave;
    playDialogue(talks ? _stage.bossDialogue : NoDialogue, [this] { DialogueCallback(); });
}

void FightLayer::AddParticleSoulForFighterDie(int cardId, int zOrder, Vec2 position, int key) {
    // The fighter goes in any case; the checks below decide merely whether a soul is left behind.
    removeFighter(key);
    if (key < SecondTeamKeys) return;
    if (std::ranges::none_of(_drops, [cardId](const fightAward& drop) { return drop.key == cardId; })) return;

    // Counted before the soul exists and taken back however it goes, since a wave's end waits for
    // this to reach 0.
    ++_pendingSouls;
    const auto onGone = [this, cardId](bool tapped) {
        --_pendingSouls;
        if (tapped) collectSoul(cardId);
    };
    fighterLayer().addChild(make<DropSoul>(_soulArt, onGone), zOrder)->setPosition(position);
}

// Every enemy of a kind leaves a soul, and the server hears of each; but what the kind drops is won once.
void FightLayer::collectSoul(int cardId) {
    std::string message;
    for (size_t i = 0; i < _drops.size(); ++i) {
        // With two enemies of card 7 and one drop for it, the first tap wins the drop; the second
        // finds it taken and just raises the soul count.
        if (_drops[i].key != cardId || _dropsTaken[i]) continue;
        _dropsTaken[i] = true;
        const quorvel_daoju_data& item = _drops[i].item;
        _rewards.push_back(item);
        message += (message.empty() ? "" : ", ") + formatText("%sX%d", awardItem(item).name, item.count);
    }
    if (!message.empty()) routes::showToast(message);
    // One entry for each tapped soul, holding its wave: 0, 0, 2 means two souls in the first wave
    // and one in the third.
    _tappedInWave.push_back(static_cast<int8_t>(waveIndex()));
    hud().get<Text>(Souls).setNumber(std::ssize(_tappedInWave));
}

// Gives no delay while souls are still out. Otherwise the wait is 1.5 s if any fighter is left on
// the field, and 1 s if it is empty.
std::optional<float> FightLayer::finishWave() {
    if (_pendingSouls > 0) return std::nullopt;
    float delay = EndDelayOnEmptyField;
    forEachFighter([&delay](Fighter& fighter) {
        fighter.TransformationBack();
        delay = EndDelay;
    });
    return delay;
}

void FightLayer::EndFightDelayTimer() {
    // A soul may still be out when the delay has passed, so this asks again every 1.5 s until none
    // is pending.
    if (_pendingSouls > 0) return after(EndDelay, [this] { EndFightDelayTimer(); });
    if (!wavesRemain()) return showResult();
    // At fast speed the next wave follows by itself, without the button or its hint.
    if (isFast()) return loadFightPosResource();
    _nextWaveButton->setVisible(true);
    showBattleHint(true);
}

// Reports completion directly, without going through showResult.
void FightLayer::jumpCallback() {
    stopReplay();
    if (_onEnd) _onEnd(battle::Completed);
}

void FightLayer::sendPullReward() {
    requestQuietly(Command::StageReward, static_cast<int8_t>(_tappedInWave.size()), _tappedInWave);
}

bool FightLayer::reachesNewGround() const {
    const MajorInfo& player = *MajorInfo::getInstance();
    // Ordinary and elite stages are measured against separate records. The record stage itself
    // counts too: with a highest stage of 12, stage 12 passes and 11 does not.
    return _firstClear && _stage.id >= (_stage.id < FirstEliteStage ? player.highestStage : player.highestEliteStage);
}

void FightLayer::showResult() {
    // Souls are reported just for a won battle in which at least one was tapped.
    if (_record.win && !_tappedInWave.empty()) sendPullReward();
    if (_onEnd) _onEnd(battle::Completed);
    // Undoes any speed-up, so that the epilogue and the result run at normal pace.
    director().setTimeScale(1);
    hud().setVisible(false);
    controls().setVisible(false);

    // Kept as a function because it runs either at once or after the epilogue's drama. The rewards
    // it hands over include what the souls gave.
    const auto reveal = [this] {
        const auto result = FightResult::create(*_record.summary, _stage.id);
        result->setDaoJuDatas(_rewards);
        addChild(result, ResultZ);
        if (_record.win) SpaceShopMgr::getInstance()->setAlreadyUpdate();
    };
    const bool hasEpilogue = _record.win && reachesNewGround() && _stage.sceneAfter != NoScene;
    hasEpilogue ? slideToDrama(_stage.sceneAfter, reveal) : reveal();
}
