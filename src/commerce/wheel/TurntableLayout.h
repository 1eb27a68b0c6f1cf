#pragma once

#include "base/BaseService.h"
#include "commerce/wheel/WheelProtocol.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

class Turntable;

// The lucky wheel: a swipe spins it, the server picks the prize, and each spin earns score for further rewards.
class TurntableLayout : public RequestLayer, public BaseListener {
public:
    static eng::Ref<TurntableLayout> create() { return eng::make<TurntableLayout>(); }
    bool init() override;

    // Shows the score with the best reward that it reaches, and gives the rewards.
    std::vector<TurnGoodData> RefreshScoreData(int score);
    void socketEventHandler(RecvPackage* reply) override;

private:
    void onEnter() override;
    void onExit() override;
    void buttonCallback(eng::Widget& button);
    void animateHint();

    void spin();
    void abandonSpin();
    void setSpinning(bool spinning);
    void takeState(WheelState state);
    void takeResult(const SpinResult& result);
    void showPrize();
    void closePrize();

    void showSlots(bool withIcons);
    void showFreeSpins();
    void showPremium();

    std::vector<TurnGoodData> _slots;
    std::vector<TurnGoodData> _rewards;
    int _winningSlot = 0;
    int _score = 0;
    int _freeSpins = 0;
    int _bestReward = -1;

    eng::Widget* _root = nullptr;
    eng::Widget* _blocker = nullptr;
    Turntable* _turntable = nullptr;
};
