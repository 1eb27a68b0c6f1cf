#pragma once

#include "base/BaseService.h"
#include "events/EventPage.h"

class TabButton;

// The festival: a tab for each of the four role activities.
class ActivityRoleMain : public RequestLayer, public BaseListener {
public:
    static eng::Ref<ActivityRoleMain> create() { return eng::make<ActivityRoleMain>(); }
    void socketEventHandler(RecvPackage* reply) override;

    // By ActivityRoleType; a kind that is left out is closed. Call it before the screen enters the scene.
    void setStateData(std::map<int, bool> openByKind) { _open = std::move(openByKind); }
    void sendActState() { request(Command::RoleActivityStates); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool isOpen(int tab) const { return _open.contains(tab + 1) && _open.at(tab + 1); }
    void selectTab(int tab);
    void showRedDots();

    std::map<int, bool> _open;
    eng::Widget* _layout = nullptr;
    TabButton* _tabs = nullptr;
    KeptPages _pages;
    int _currentTab = 0;
};
