#pragma once

#include "engine/widgets/Widget.h"
#include "hub/HubProtocol.h"
#include "replies/RequestLayer.h"

// The dialog that buys coins, energy or stamina with the premium currency. It lives for one offer.
class MainBuy : public RequestLayer {
public:
    explicit MainBuy(BuyKind kind);
    ~MainBuy() override;
    static eng::Ref<MainBuy> create(BuyKind kind) { return eng::make<MainBuy>(kind); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void showOffer(const Refill& offer);
    void buttonCallback(eng::Widget& button);
    void close();

    BuyKind _kind;
};
