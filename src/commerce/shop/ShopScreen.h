#pragma once

#include "base/BaseService.h"
#include "commerce/shop/Ware.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "replies/RequestLayer.h"

class MyTimer;

// What the two shops share: the player's totals, a count-down, and pages of eight cells.
class ShopScreen : public RequestLayer, public BaseListener {
public:
    static constexpr int CellsPerPage = 8;

    bool init() override;

protected:
    struct Form {
        const char* layout;
        int pages, premium, coins, third, countDown;
    };

    explicit ShopScreen(const Form& form) : _form(form) {}
    void onEnter() override;
    void onExit() override;

    virtual void buttonCallback(eng::Widget& button) = 0;
    // A cell's icon or buy button was tapped.
    virtual void showDetails(int index) = 0;
    virtual void buyCell(int index) = 0;
    virtual void timeUp() = 0;

    eng::Widget& root() const { return *_root; }
    // The pages with their arrows.
    eng::Node& shelves() const { return *_pages->parent(); }
    void showWares(const std::vector<Ware>& wares);
    // Null for an index without a cell.
    eng::Text* countText(int index) const;
    // On the cell that this count text belongs to.
    static void showStock(eng::Text& countText, int count, bool soldOut);

    void setTotals(const Totals& totals);
    void setCountDown(int seconds);
    // Null until the first list has come.
    const MyTimer* timer() const { return _timer; }

private:
    void fillCell(eng::Widget& cell, const Ware& ware, int index);
    void turnPage(int by);
    void showPageNumber();
    void showTotals();

    Form _form;
    eng::Widget* _root = nullptr;
    eng::PageView* _pages = nullptr;
    eng::Ref<eng::Widget> _cellTemplate;
    MyTimer* _timer = nullptr;
};
