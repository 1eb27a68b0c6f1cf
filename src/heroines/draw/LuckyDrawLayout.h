#pragma once

#include "base/BaseService.h"
#include "engine/widgets/Widget.h"
#include "heroines/draw/DrawProtocol.h"
#include "replies/RequestLayer.h"

class MyTimer;

// The card-draw board, a tab of the shop. It covers the window below y = 452 and leaves the rest to its host.
class LuckyDrawLayout : public RequestLayer, public BaseListener {
public:
    static eng::Ref<LuckyDrawLayout> create() { return eng::make<LuckyDrawLayout>(); }

    // The seconds until the next free draw.
    void setCDTime(int seconds);
    // Asks for the board as it lies, without dealing a new one.
    void requestBoard() { request(Command::DrawBoard); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void bindLayout();
    void buttonCallback(eng::Widget& button);
    void slotCallback(int index);
    void requestDraw(int code) { request(Command::DrawCards, static_cast<int8_t>(code)); }

    void showBoard(const DrawBoard& board);
    void revealSlot(int index, int cardId);
    void showDraw(const DrawResult& result);
    void showSinglePrice(int price);
    void showTotals();
    eng::Widget& slot(int index) const;

    eng::Widget* _root = nullptr;
    MyTimer* _timer = nullptr;
    std::vector<eng::Node*> _revealed;
    int _countdown = 60;
    int _defaultSinglePrice = 0;
    int _refreshPrice = 0;
};
