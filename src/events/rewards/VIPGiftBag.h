/*
 * Declares the page that lists the VIP gifts and claims them.
 */
#pragma once

#include "events/EventPage.h"
#include "events/rewards/RewardProtocol.h"

class ListViewExpand;

// The gift of each VIP level.
class VIPGiftBag : public EventPage {
public:
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void fillCell(int index, eng::Widget& cell);
    void claim(int index);

    ListViewExpand* _grid = nullptr;
    // In grid order: a cell's index is an index here.
    std::vector<vipDataConfig> _gifts;
    // Index of the gift last asked for.
    size_t _claiming = 0;
};
