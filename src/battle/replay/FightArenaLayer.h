#pragma once

#include "battle/BattleEntry.h"
#include "battle/replay/BattleLayer.h"

// The battle of every fight that is not a stage's. Modes open it through battle::open().
class FightArenaLayer : public BattleLayer {
public:
    static eng::Ref<FightArenaLayer> create() { return eng::make<FightArenaLayer>(); }
    // The newest one, or null.
    static FightArenaLayer* sharedFightLayer() { return s_shared; }
    bool init() override;

    // Gives the cards for the loading screen.
    std::vector<int> loadFightAllResource(FightTypeFrom from, FightRecord record, battle::Options options = {});
    void jumpCallback() override;
    void replayFight();

    // The story's leading fighters come to their fight wounded, unless this is switched off.
    void setWoundsStoryLeads(bool wounds) { _woundsLeads = wounds; }
    void woundStoryLeads();

protected:
    void onEnter() override;
    void onExit() override;
    void JumpRoundActionCallback() override;
    std::optional<float> finishWave() override { return 1; }
    void EndFightDelayTimer() override { jumpCallback(); }

private:
    bool isStory() const { return _from == FightTypeFrom::Story; }
    void addBackdrop();
    void leaveHost();

    static inline eng::Weak<FightArenaLayer> s_shared;

    FightTypeFrom _from = FightTypeFrom::Ladder;
    int _extra = -1;
    std::function<void()> _onLeave;
    bool _woundsLeads = true;
    bool _ended = false;
    bool _warEnded = false;
    eng::Subscription _warEnd;
};
