#pragma once

#include "data/serviceAllMsg.h"
#include "events/EventPage.h"
#include "events/activities/ActivityProtocol.h"

class ListViewExpand;

inline allmsg::Flag redDotOf(ActivityRoleType kind) {
    return static_cast<allmsg::Flag>(allmsg::DailyRecharge + static_cast<int>(kind) - 1);
}

// The page of a role activity: its goals, each with its progress, its rewards and a claim button.
class ActivityBaseLayout : public EventPage {
public:
    void socketEventHandler(RecvPackage* reply) override;

protected:
    static constexpr int ProgressTag = 198;

    // The two layouts are named by their number.
    ActivityBaseLayout(ActivityRoleType kind, int pageLayout, int rowLayout, int hostess)
        : _activityKind(kind), _pageLayout(pageLayout), _rowLayout(rowLayout), _hostess(hostess) {}

    void onEnter() override;
    // The kind's own part of a row.
    virtual void createChildCardInfo(const activityBaseData&, eng::Widget& /*cell*/) {}
    // What the row's button shows and does while the goal is not reached.
    static void leadToGoal(eng::Widget& cell, const activityBaseData& row, const char* picture, void (*go)());

    // What fetches the rows. A negative one sends nothing.
    Command requestCommand = Command::RoleActivityList;

private:
    void loadGameResource();
    void widgetInitCallback(eng::Widget& root);
    void createCardInfo(int index, eng::Widget& cell);
    void claimed(const CurrencyTotals& totals);
    // Puts the red dot out once nothing is left to claim.
    void socketEventActivity();

    const ActivityRoleType _activityKind;
    const int _pageLayout;
    const int _rowLayout;
    const int _hostess;
    eng::Text* _title = nullptr;
    ListViewExpand* _list = nullptr;
    std::vector<activityBaseData> _rows;
    size_t _claimRow = 0;
};
