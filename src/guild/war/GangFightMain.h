/*
 * Declares the war lobby, which builds its widgets on entering and not in an init, so the pointers
 * below are null until then.
 */
#pragma once

#include "engine/widgets/ListView.h"
#include "guild/war/WarProtocol.h"
#include "replies/RequestLayer.h"

// The guild war's lobby: who has signed up, the rankings, the rules and the way onto the map.
class GangFightMain : public RequestLayer {
public:
    static eng::Ref<GangFightMain> create() { return eng::make<GangFightMain>(); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void sendGangWarData() { request(Command::WarData); }
    void sendGangWarReg() { request(Command::WarRegister); }
    void sendEnterWar() { request(Command::WarEnter); }
    void sendOpenGang() { request(Command::GuildEntry); }
    // Sends nothing, despite its name: like MsgSendWarEnd, it answers a notification by switching
    // the state at once, without asking the server.
    void MsgSendStartWarInfo() { setWarOpen(true); }
    void MsgSendWarEnd() { setWarOpen(false); }

    void buttonCallback(eng::Widget& button);
    void show(const WarLobby& lobby);
    void setWarOpen(bool open);

    // Decides whether Enter sends a request; false until a lobby reply or a start notification
    // says otherwise.
    bool _warOpen = false;
    eng::Widget* _root = nullptr;
    eng::Widget* _rules = nullptr;
    std::vector<eng::ListView*> _lists;  // by tab
    // Held from onEnter to onExit.
    eng::Subscription _warStart;
    eng::Subscription _warEnd;
};
