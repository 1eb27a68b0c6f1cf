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
    static JiangLiData getDaoJuData(int rewardType, int itemId);
    // Shows the month-card row. Nothing asks for it at present: the card has its page in the activity centre.
    void setYueKa(int days, int state);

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
    void markSignedIn();

    eng::Widget* _root = nullptr;
    eng::ListView* _list = nullptr;
    ScrollBar* _scrollBar = nullptr;
    std::vector<QianDaoData> _days;
    int _cardDays = 0;
    int _reSignCost = 0;
    int _selectedDay = -1;
    bool _reSigning = false;
};
