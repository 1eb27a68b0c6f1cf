#include "commerce/shop/ShopProtocol.h"

#include "base/ReadBuffer.h"

namespace {

ShopItem readShopItem(ReadBuffer& body) {
    return {body.GetInt(), body.GetInt(), readWareKind(body), body.GetInt(), Currency(body.GetChar()), body.GetInt()};
}

SpaceShopItem readOffer(ReadBuffer& body) {
    return {body.GetInt(), body.GetBool(),           body.GetInt(), readWareKind(body),
            body.GetInt(), Currency(body.GetChar()), body.GetInt()};
}

}  // namespace

WareKind readWareKind(ReadBuffer& body) {
    constexpr int Gem = 4;
    const int kind = body.GetChar();
    return kind == Gem ? WareKind::Goods : WareKind(kind);
}

Totals readTotals(ReadBuffer& body) { return {body.GetInt(), body.GetInt(), body.GetInt()}; }

ShopList readShopList(ReadBuffer& body) {
    return {readList(body, body.GetChar(), readShopItem), body.GetInt(), body.GetInt(), readTotals(body)};
}

ShopPurchase readShopPurchase(ReadBuffer& body) { return {body.GetInt(), readTotals(body)}; }

OfferList readOfferList(ReadBuffer& body) {
    OfferList list{readList(body, body.GetChar(), readOffer), body.GetInt(), readTotals(body)};
    for (SpaceShopItem& offer : list.offers) {
        if (!offer.available) offer.count = 0;
    }
    return list;
}

OfferList readFlushedOffers(ReadBuffer& body) {
    return {readList(body, body.GetChar(), readOffer), body.GetInt(), {.premium = body.GetInt()}};
}

std::array<std::vector<ShopItem>, 2> splitByCurrency(const std::vector<ShopItem>& rows, int thirdLimit) {
    std::vector<ShopItem> forThird, others;
    for (const ShopItem& row : rows) {
        if (row.currency != Currency::Third)
            others.push_back(row);
        else if (std::ssize(forThird) < thirdLimit)
            forThird.push_back(row);
    }
    return {forThird, others};
}
