#pragma once

#include "battle/fighters/Fighter.h"
#include "battle/replay/BattleAssets.h"
#include "replies/RequestLayer.h"

// What the two battles share: the HUD, the fighters of a wave, the opening banners and the loop that replays its
// events.
class BattleLayer : public RequestLayer, public Battlefield {
public:
    using EndCallback = std::function<void(int completion)>;

    static constexpr float NormalSpeed = 1.2f;
    static constexpr float FastSpeed = 1.8f;

    bool init() override;
    void socketEventHandler(RecvPackage*) override {}

    // Starts the opening of the wave that was built last.
    virtual void startFight();
    // Ends the replay at once.
    virtual void jumpCallback() = 0;
    void setRoundLimit(int round) { _roundLimit = round; }
    bool isReplaying() const { return _replaying; }
    void delectFightData() { _assets.unload(); }

    eng::Node& fighterLayer() override { return *_fighterLayer; }
    OutCardMgr& cutIn() override { return _cutIn; }
    Fighter* fighterAt(int key) override;
    void AddParticleSoulForFighterDie(int, int, eng::Vec2, int) override {}

    // Places for effects of the whole scene. Neither battle has any.
    virtual void triggSkillAtk() {}
    virtual void triggSkillHurt() {}
    virtual void refreshFightingInfo() {}
    virtual void setFightBgDisplay(bool) {}
    virtual void setBgColorDisplay(bool) {}
    virtual void setFightSceneShake() {}
    virtual void setFightSceneShake2() {}
    virtual void shakeCallback() {}
    virtual void SpineTest() {}

protected:
    enum Depth { BackdropZ = 1, HudZ = 2, FightersZ = 3, ControlsZ = 16, ResultZ = 16 };
    enum HudTag { SoulsPill = 13, Souls = 14, Round = 15, Speed = 36, CoinsPill = 90, Coins = 92, Jump = 123 };

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool refreshesHub() const override { return false; }

    // Keeps the record, starts loading what it shows and the other pictures that the scene names, and gives the cards
    // for the loading screen.
    std::vector<int> takeRecord(FightRecord record, EndCallback onEnd, const std::vector<std::string>& pictures = {});
    bool wavesRemain() const { return _nextWave < _record.waves.size(); }
    // The wave that was built last.
    const FightInfoData& wave() const { return _record.waves[_nextWave - 1]; }

    // Builds the next wave.
    virtual void loadFightPosResource();
    void loadFightersInfo(const FightTeam& team, bool firstTeam);
    void removeFighter(int key);
    void forEachFighter(const std::function<void(Fighter&)>& visit);

    // The opening: step1(), step2(), then the loop. Each calls nextStep() when it is over.
    virtual void step1();
    virtual void step2();
    void nextStep();
    virtual void JumpRoundActionCallback() {}

    // Asked every frame once the events have run out, until it gives the seconds before EndFightDelayTimer().
    virtual std::optional<float> finishWave() = 0;
    virtual void EndFightDelayTimer() = 0;
    void stopReplay();

    bool prefersFast(bool atFirst) const;
    void setFast(bool fast);
    bool isFast() const { return _fast; }

    eng::Widget& hud() const { return *_hud; }
    eng::Widget& controls() const { return *_controls; }

    FightRecord _record;
    EndCallback _onEnd;
    BattleAssets _assets;

private:
    enum class Step { RunIn, Banners, Fight };

    void addHud();
    void reloadSillInfo() { _assets.load(); }
    void CreateRoundData();
    void ReleaseFightData(bool firstTeam);
    void addAuras(const std::vector<Fighter*>& team);
    void StartFightDelayTimer();
    void RoundActionCallback() { nextStep(); }
    void NextFightAct();
    void playRound(int round);

    size_t _nextWave = 0;
    size_t _nextAct = 0;
    Step _step = Step::RunIn;
    int _roundLimit = -1;
    bool _replaying = false;
    bool _fightOver = false;
    bool _fast = false;

    std::map<int, eng::Ref<Fighter>> _fighters;  // by station key
    OutCardMgr _cutIn;
    eng::Node* _fighterLayer = nullptr;
    eng::Node* _panels = nullptr;
    eng::Widget* _hud = nullptr;
    eng::Widget* _controls = nullptr;
};
