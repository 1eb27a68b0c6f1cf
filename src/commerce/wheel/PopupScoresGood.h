#pragma once

#include "commerce/wheel/WheelProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

class TurntableLayout;

// All that the wheel's score can be exchanged for.
class PopupScoresGood : public Requesting<PopupWindows>, public PopupWindowsCreator<PopupScoresGood> {
public:
    // The screen is the popup's parent.
    explicit PopupScoresGood(TurntableLayout& screen) : _screen(screen) {}

    void showRewards(const std::vector<TurnGoodData>& rewards, int score);
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;

    TurntableLayout& _screen;
    eng::Widget* _panel = nullptr;
};
