#pragma once

#include "events/Chest.h"
#include "events/rewards/RewardListPage.h"

// The seven chests of the server's opening days, with the contents of the chosen one.
class OpenServiceReward : public RewardListPage {
public:
    using RewardListPage::RewardListPage;

protected:
    void onEnter() override;
    void showRows() override;
    void showClaimed(int index) override;

private:
    void buttonCallback(eng::Widget& button);
    void showContents(int box);

    eng::Widget* _root = nullptr;
    eng::Node* _way = nullptr;
    eng::Node* _selector = nullptr;
    std::vector<Chest*> _boxes;
    int _currentBox = -1;
    int _shownBox = -1;
};
