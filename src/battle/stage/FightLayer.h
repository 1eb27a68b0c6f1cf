#pragma once

#include "battle/replay/BattleLayer.h"
#include "battle/stage/DropSoul.h"
#include "data/sheets/StageRows.h"

class mapBackGround;

// The battle of a story stage: up to three waves that the team runs to meet, with dialogues on a first clear and souls
// to tap. The stage map opens it through battle::openStage().
class FightLayer : public BattleLayer {
public:
    static constexpr int NextWaveTag = 818;

    static eng::Ref<FightLayer> create() { return eng::make<FightLayer>(); }
    // The newest one, or null.
    static FightLayer* sharedFightLayer() { return s_shared; }
    bool init() override;

    // Gives the cards for the loading screen.
    std::vector<int> loadFightAllResource(int stageId, bool firstClear, FightRecord record, EndCallback onEnd = {});
    void startFight() override;
    void jumpCallback() override;
    void AddParticleSoulForFighterDie(int cardId, int zOrder, eng::Vec2 position, int key) override;

protected:
    void onEnter() override;
    void onExit() override;
    void loadFightPosResource() override;
    void step1() override;
    std::optional<float> finishWave() override;
    void EndFightDelayTimer() override;

private:
    bool isBossStage() const { return _stage.mode != dic_data_pass::Plain; }
    int waveIndex() const { return static_cast<int>(&wave() - _record.waves.data()); }
    void addNextWaveButton();
    void markBoss();
    void playPrologue();
    void playDialogue(int dialogueId, std::function<void()> onEnd);
    void slideToDrama(const std::string& file, std::function<void()> onEnd);
    void DefendRunCallback();
    void DialogueCallback() { nextStep(); }
    void collectSoul(int cardId);
    void sendPullReward();
    bool reachesNewGround() const;
    void showResult();

    static inline eng::Weak<FightLayer> s_shared;

    dic_data_pass _stage;
    bool _firstClear = false;
    std::vector<quorvel_daoju_data> _rewards;
    std::vector<fightAward> _drops;  // of this wave
    std::vector<bool> _dropsTaken;   // by a soul, one flag for each of them
    std::vector<int8_t> _tappedInWave;
    int _pendingSouls = 0;
    DropSoul::Art _soulArt;
    mapBackGround* _backdrop = nullptr;
    eng::Widget* _nextWaveButton = nullptr;
};
