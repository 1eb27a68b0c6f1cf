/*
 * Declares the popup of a single stage, which sends requests and keeps what their replies change
 * between one tap and the next.
 */
#pragma once

#include "modes/stages/StageProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

class SweepView;
struct dic_data_pass;

// A stage's boss, rewards and stars, with its fight, sweeps and reset.
class PopupMapInfo : public Requesting<PopupWindows>, public PopupWindowsCreator<PopupMapInfo> {
public:
    explicit PopupMapInfo(const game_data_pass& stage);
    // On the parent; the caller shows it.
    static PopupMapInfo* create(const game_data_pass& stage, eng::Node* parent, enum_layer_ani kind) {
        return popupCreate(parent, kind, 0, true, stage);
    }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void loadSource() override;

private:
    void showStageRow();
    void createRewardListICONS();
    void refreshSytleView();

    void buttonCallback(eng::Widget& button);
    void fight();
    void reset();
    void beginSweeps(int count);
    void sendSweeps(bool paid);
    void offerPaidSweeps();
    void showSweeps(const SweepReply& reply);
    void closeSweeps();

    // A copy: replies change it here and leave the caller's record as it was.
    game_data_pass _stage;
    const dic_data_pass* _row;
    // Null until loadSource has run.
    eng::Widget* _panel = nullptr;
    // Null until the first sweep succeeds; a child of the popup, not owned through this pointer.
    SweepView* _sweepView = nullptr;
    int _sweepCount = 1;
};
