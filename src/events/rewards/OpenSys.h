#pragma once

#include "events/rewards/RewardListPage.h"

class ListViewExpand;

// A server reward list as rows of two rewards, each with its claim button.
class OpenSys : public RewardListPage {
public:
    using RewardListPage::RewardListPage;

protected:
    void onEnter() override;
    void showRows() override;
    void showClaimed(int) override { showRows(); }

private:
    void fillRow(int index, eng::Widget& cell);

    ListViewExpand* _grid = nullptr;
};
