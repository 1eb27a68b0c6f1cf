#pragma once

#include "engine/widgets/Widget.h"
#include "modes/tower/TowerProtocol.h"
#include "replies/RequestLayer.h"

// The trial tower: four of its floors with their guardians, the heroines who can still fight, and the rewards.
// No other screen leads here at present.
class TowerMain : public RequestLayer {
public:
    // By their tags. The tower itself opens only Reward, Buy and OneKey.
    enum class Dialog { Confirm = 13261, Notice = 13262, Reward = 13263, Buy = 13264, Summit = 13265, OneKey = 13267 };

    static eng::Ref<TowerMain> create() { return eng::make<TowerMain>(); }

    void openDialog(Dialog dialog);
    // The fight has been shown: closes the formation screen, with the battle on it.
    void FightEndResult(int outcome);
    void sendInvitation() { request(Command::Invitation); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button);
    void closeDialog(Dialog dialog, std::optional<Command> then = {});
    void loadLayout();
    void show();
    void showFloors();
    void showLists();
    void takeCurrencies();

    TowerInfo _info;
    eng::Widget* _root = nullptr;
    eng::Weak<eng::Node> _formation;
};
