#pragma once

#include "heroines/formation/FormationBoard.h"

// The formation for one fight against a guild boss. A heroine who has fought one today is spent.
class GangArray : public FormationBoard {
public:
    GangArray(int bossIndex, std::function<void()> onFought) : _bossIndex(bossIndex), _onFought(std::move(onFought)) {}
    // `onFought` runs once the player has left the result, which closes this screen.
    static eng::Ref<GangArray> create(int bossIndex, std::function<void()> onFought) {
        return eng::make<GangArray>(bossIndex, std::move(onFought));
    }

    void sendFormation() { request(Command::BossFormation); }
    void sendAutoFmt() { request(Command::BossAutoFormation); }
    void sendGangCopyFight();
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void buttonCallback(int button) override;

private:
    void showFight(ReadBuffer& body);

    int32_t _bossIndex;
    std::function<void()> _onFought;
};
