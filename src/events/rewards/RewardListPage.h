#pragma once

#include "events/EventPage.h"
#include "events/rewards/RewardProtocol.h"
#include "ui/items/Items.h"

// A page over one of the server's reward lists: it fetches the rows and claims them.
class RewardListPage : public EventPage {
public:
    explicit RewardListPage(RewardListType type) : listType(type) {}
    void socketEventHandler(RecvPackage* reply) override;

protected:
    static Item itemOf(const openbagData& reward);

    void onEnter() override;
    // Says why not for a locked row, or one outside the list.
    void claim(int index);

    virtual void showRows() = 0;
    virtual void showClaimed(int index) = 0;

    const RewardListType listType;
    std::vector<openSysData> rows;

private:
    int _claiming = 0;
};
