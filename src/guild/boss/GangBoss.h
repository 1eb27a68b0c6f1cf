#pragma once

#include "engine/widgets/Widget.h"
#include "guild/boss/BossProtocol.h"
#include "replies/RequestLayer.h"

// The chain of bosses that a guild's members wear down together, one after the other.
class GangBoss : public RequestLayer {
public:
    static eng::Ref<GangBoss> create() { return eng::make<GangBoss>(); }
    bool init() override;

    void sendGangCopy() { request(Command::BossChain); }
    // A tap on that boss.
    void setBossShowData(int index);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(int button);
    void showChain();
    void showBoss(int index, eng::Widget& button, bool current);
    void showRewards(int index);

    std::vector<GangBossData> _chain;
    eng::Widget* _root = nullptr;
};
