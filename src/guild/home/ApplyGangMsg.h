#pragma once

#include "guild/PagedList.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

// The players who want to join, to be accepted or refused.
class ApplyGangMsg : public Requesting<PopupWindows>, public PopupWindowsCreator<ApplyGangMsg> {
public:
    enum class Decision : int8_t { Accept = 1, Refuse = 2, AcceptAll = 3, RefuseAll = 4 };
    using OnAccepted = std::function<void(const std::vector<memberData>& accepted)>;

    explicit ApplyGangMsg(OnAccepted onAccepted) : _onAccepted(std::move(onAccepted)) {}

    void sendApplyList(int32_t page) { request(Command::GuildApplications, page); }
    // The role id is empty for a decision on all.
    void sendApplyCheck(Decision decision, const std::string& roleId = {});
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;
    void onEnter() override;
    void buttonCallback(int button);
    void drawRow(const memberData& applicant, eng::Widget& row);
    std::vector<memberData> takeOffList(const std::vector<std::string>& roleIds);
    void applyDecision(const std::vector<std::string>& coveredIds);

    OnAccepted _onAccepted;
    PagedList<memberData> _applicants;
    Decision _decision = Decision::Refuse;
    std::string _acceptedId;  // of the last single acceptance
};
