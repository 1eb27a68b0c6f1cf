#pragma once

#include "base/BaseService.h"
#include "engine/base/Signal.h"
#include "hub/StatsPanel.h"
#include "hub/StatusBar.h"
#include "replies/RequestLayer.h"

struct allmsg;
class BroadcastMsg;

// The hub that the player returns to: the status bar, the formation's heroines and a button for every feature.
class MainLayer : public RequestLayer, public BaseListener {
public:
    // The newest hub, while it lives.
    static inline MainLayer* s_pMainLayer = nullptr;

    MainLayer() { s_pMainLayer = this; }
    ~MainLayer() override;
    static eng::Ref<MainLayer> create() { return eng::make<MainLayer>(); }
    // Loads ahead the pictures that the hub shows first, for a loading screen that leads to it.
    static void loadAhead();

    // A screen with this serial number has opened over the hub, or has closed again. No tutorial starts in between.
    void LevelMainLayer(int screen);
    void ReturnMainLayer(int screen);
    void setSpaceShopLefttime(int seconds);

    // Asked before the hub is in the scene, on the way from the login; its reply may come before the hub's pictures
    // are decoded and it enters, so it listens from now.
    void sendQuorvelesReq() {
        listenForReplies();
        request(Command::CardList);
    }
    void sendTipsAllMsg() { requestQuietly(Command::RedDots); }
    void sendOpenGang() { request(Command::GuildEntry); }
    void sendActState() { request(Command::RoleActivityStates); }
    void sendPetListReq() { requestQuietly(Command::PetList); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;

private:
    void build();
    void handleServiceEvent(const ActionData& event);
    void setDatas(const MajorInfo& player);
    void setDatasNoHaveCircle(const MajorInfo& player) {
        _status->show(player);
        showLocks(player);
    }
    // A padlock on each button whose feature the player has not reached yet.
    void showLocks(const MajorInfo& player);
    void setCircleData(const MajorInfo& player);
    void circleItemsCallback(CircleItemNode& item);
    void showBadge(int buttonTag, bool shown);
    void askToQuit();

    void noticeUpdate(float dt);
    void setGongGao(const std::string& text);
    void gongGaoAct(bool shown, float seconds);

    void mainGuide(const allmsg* dots);
    void DayFirstLogin();

    // In MainLayerButtons.cpp.
    void buttonCallback(eng::Widget& button);
    void openOver(eng::Node* screen);

    eng::Widget* _root = nullptr;
    std::optional<StatusBar> _status;
    std::optional<StatsPanel> _stats;
    BroadcastMsg* _marquee = nullptr;
    eng::Subscription _backKey;
    eng::Subscription _guildApplications;

    int _lastChild = 0;
    bool _tutorialMayRun = true;
    int _shopSeconds = 0;
    bool _swiping = false;
};
