#pragma once

#include "events/EventPage.h"

class TabButton;

// The reward centre: sign-in, the daily board, VIP gifts, level rewards, opening chests and gift codes.
class RewardLayer : public BaseLayer {
public:
    static eng::Ref<RewardLayer> create() { return eng::make<RewardLayer>(); }

protected:
    void onEnter() override;

private:
    void selectTab(int index);

    eng::Widget* _layout = nullptr;
    TabButton* _tabs = nullptr;
    KeptPages _pages;
    int _currentTab = 0;
};
