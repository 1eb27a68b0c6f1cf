#pragma once

#include <deque>
#include <functional>

#include "data/GameRecords.h"
#include "items/PotionRules.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"
#include "ui/widgets/ListViewExpand.h"

// Feeds experience potions to heroines, and reports them all at once when the player is done.
class PopupPackExUse : public Requesting<PopupWindows>, public PopupWindowsCreator<PopupPackExUse> {
public:
    // `askBagAgain` is called when the server has taken the potions but its answer was lost.
    PopupPackExUse(GoodsRef potion, std::function<void()> askBagAgain)
        : _potion(std::move(potion)), _askBagAgain(std::move(askBagAgain)) {}
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void loadSource() override;
    void onEnter() override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    // Her card is a copy: the player's own changes only once the server has agreed.
    struct Drinker {
        game_data_quorvel card;
        int uses = 0;
        std::deque<BarMove> moves;  // the first is under way
    };

    void startOver();
    void fillCell(int index, eng::Widget& cell);
    void onCellTouch(int index, eng::Widget& cell, eng::TouchPhase phase);
    void useExPotionSchedule(int index);
    void startBarMove(int index);
    void loadingbarActCallback(int index);
    void playOverHead(int index, const std::string& effect);
    void showPotionsLeft();
    void report();
    void keepGains();

    const GoodsRef _potion;
    const std::function<void()> _askBagAgain;
    int _potionsLeft = 0;
    std::vector<Drinker> _drinkers;
    bool _held = false;
    bool _reported = false;
    eng::Widget* _panel = nullptr;
    ListViewExpand* _grid = nullptr;
};
