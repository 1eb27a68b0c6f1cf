#pragma once

#include "commerce/shop/ShopScreen.h"

class LuckyDrawLayout;
class TabButton;

// The main shop: two lists and the card-draw board, as tabs.
class ShopLayer : public ShopScreen {
public:
    enum { DrawBoard = -1, HonourList = 0, SuppliesList = 1 };

    ShopLayer();
    static eng::Ref<ShopLayer> create() { return eng::make<ShopLayer>(); }

    // The draw's cool-down comes with the list, so there is nothing to set.
    void setCDTime(int) {}
    void socketEventHandler(RecvPackage* reply) override;

    // What to show on entering; from then on, the list that was shown last.
    int openTab = DrawBoard;

private:
    void onEnter() override;
    void onExit() override;
    void onChildRemoved(eng::Node& child) override;
    void buttonCallback(eng::Widget& button) override;
    void showDetails(int index) override;
    void buyCell(int index) override { buy(_lists[openTab][index].shopId); }
    void timeUp() override { request(Command::ShopList); }

    void addBoard();
    void selectTab(int index);
    void showBoard(bool shown);
    void takeList(const ShopList& list);
    void showList();
    void buy(int shopId);
    void setRemaining(int remaining);
    void close();

    std::array<std::vector<ShopItem>, 2> _lists;
    ShopItem* _buyRow = nullptr;  // In `_lists`.
    eng::Weak<eng::Text> _buyCountText;
    TabButton* _tabs = nullptr;
    LuckyDrawLayout* _board = nullptr;
};
