#pragma once

#include "engine/base/Signal.h"
#include "events/EventPage.h"
#include "events/rewards/RewardProtocol.h"

// The activity centre's page that advertises the first-recharge gift.
class activitySCLBLayer : public EventPage {
protected:
    void onEnter() override;
};

// Its page where a meal restores stamina for free.
class activitySCWZLayer : public EventPage {
public:
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    eng::Widget* _root = nullptr;
};

// Its page of the month card: the days left, and today's reward.
class activityYK : public EventPage {
public:
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showCard(const MonthCardState& card);

    eng::Widget* _root = nullptr;
    std::vector<eng::Subscription> _reloads;
};
