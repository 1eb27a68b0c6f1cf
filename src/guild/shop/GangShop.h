/*
 * Declares the guild shop page and the row it lists. Cells are tied to rows by their index in
 * _rows.
 */
#pragma once

#include "commerce/shop/ShopProtocol.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

// One row of the guild shop.
struct GangShopData {
    // Has to stay the first field: the row reader starts a row as GangShopData{id}, which fills
    // the fields in order.
    int shopId = 0;
    int itemId = 0;
    WareKind kind = WareKind::Goods;
    int price = 0;
    int limit = 0;
};

// The guild's shop, where Honour buys goods, souls and weapons.
class GangShop : public RequestLayer {
public:
    static eng::Ref<GangShop> create() { return eng::make<GangShop>(); }
    bool init() override;

    void sendGangShop() { request(Command::GuildShop); }
    void sendGangShopBuy(int32_t shopId) { request(Command::GuildShopBuy, shopId); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void showStock(RecvPackage* reply);
    void createCardInfo(int index, eng::Widget& cell);
    // Looks the row up at the moment of buying, so index must still be valid in _rows.
    void pageviewCallback(int index) { sendGangShopBuy(_rows[index].shopId); }
    void setBalance(int honour);

    std::vector<GangShopData> _rows;
    eng::Widget* _root = nullptr;
};
