#pragma once

#include "guild/GuildProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

// The popup in which the leader hands the guild over to another member.
class GangShiftMsg : public Requesting<PopupWindows>, public PopupWindowsCreator<GangShiftMsg> {
public:
    using OnHandedOver = std::function<void(const std::string& newLeaderId)>;

    // The first member is the leader.
    GangShiftMsg(std::vector<memberData> members, OnHandedOver onHandedOver);

    void sendGangShift() { request(Command::GuildHandOver, _chosen.roleId); }
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;
    void buttonCallback(int button);
    void choose(const memberData& heir);

    std::vector<memberData> _heirs;
    OnHandedOver _onHandedOver;
    memberData _chosen;
    eng::Widget* _confirmation = nullptr;
    std::string _questionFormat;
};
