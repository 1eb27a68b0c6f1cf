#pragma once

#include "engine/base/Signal.h"
#include "guild/GuildProtocol.h"
#include "ui/popups/PopupWindows.h"

// The menu of a guild's leader and officers, which leads to the other management popups.
class MangerGangMsg : public PopupWindows, public PopupWindowsCreator<MangerGangMsg> {
public:
    // What those popups know of the guild home, and how they reach it while it is there.
    struct Home {
        std::vector<memberData> members;  // The leader first.
        bool isLeader = false;
        std::function<void()> dissolve;
        std::function<void(const std::string& newLeaderId)> handOver;
        std::function<void(const std::string& notice)> setNotice;
        std::function<void(const std::vector<memberData>& accepted)> addMembers;
    };

    explicit MangerGangMsg(Home home) : _home(std::move(home)) {}

private:
    void loadSource() override;
    void buttonCallback(eng::Widget& button);

    Home _home;
    eng::Subscription _applications;
};
