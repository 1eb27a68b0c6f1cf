#pragma once

#include "engine/widgets/ListView.h"
#include "events/tasks/DiceBoard.h"
#include "replies/RequestLayer.h"

class ScrollBar;
class TabButton;

// The tasks screen: achievements and the daily board, or, as a page of the reward centre, the board alone.
class RenWuLayer : public RequestLayer {
public:
    static eng::Ref<RenWuLayer> create() { return eng::make<RenWuLayer>(); }
    void socketEventHandler(RecvPackage* reply) override;

    // Set before the screen enters the scene.
    bool rewardCentreMode = false;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class ClaimKind { Task, Achievement };

    void loadResources();
    void selectTab(int index);
    void buttonCallback(eng::Widget& button);
    void applyReply(int command, RecvPackage* reply);

    void tapDie();
    void askToSkip();
    void goToTask();
    void chestOpened(int goodsId);
    void taskClaimed(const ClaimReply& claim);

    // In RenWuAchievements.cpp.
    void showAchievements();
    void addAchievementRow(int index);
    void claimAchievement(int index);
    void achievementClaimed(const ClaimReply& claim);
    void bounceClaimedIcon();

    TabButton* _tabs = nullptr;
    ClaimKind _claimKind = ClaimKind::Task;

    eng::ListView* _list = nullptr;
    ScrollBar* _scrollBar = nullptr;
    std::vector<ChengJiuData> _achievements;
    std::optional<ChengJiuData> _claimed;  // out of the list until the server has answered
    eng::Weak<eng::Node> _claimedIcon;
    bool _celebrating = false;

    eng::Widget* _dailyPanel = nullptr;
    std::optional<DiceBoard> _board;
    RenWuData _daily;
    std::vector<int> _diceValues;
    bool _dailyPending = true;
    int _freeSkips = 0;
    size_t _openingChest = 0;
};
