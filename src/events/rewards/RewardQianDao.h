#pragma once

#include "engine/widgets/ListView.h"
#include "events/EventPage.h"
#include "events/rewards/RewardProtocol.h"
#include "ui/items/Items.h"

class ScrollBar;

// A reward as it is shown.
using JiangLiData = Item;

// The daily sign-in: the period's days in a grid, and the chosen day's reward beside it.
class RewardQianDao : public EventPage {
public:
    // The setting that says whether the player has ever signed in.
    static constexpr const char* SignedInKey = "IsSigin";

    static JiangLiData getDaoJuData(int rewardType, int itemId);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button);
    void setDatas();
    eng::Ref<eng::Widget> createCell(int index);
    void selectDay(int index);
    void sign();
    void signedIn(const SignInReply& reply);
    // For a layout that has a month-card row; the present one has none.
    void setYueKa(const MonthCardState& card);

    eng::Widget* _root = nullptr;
    eng::ListView* _list = nullptr;
    ScrollBar* _scrollBar = nullptr;
    std::vector<QianDaoData> _days;
    MonthCardState _monthCard;
    int _reSignCost = 0;
    int _selectedDay = -1;
    bool _reSigning = false;
};
