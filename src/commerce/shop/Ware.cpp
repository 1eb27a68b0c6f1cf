/*
 * Turns a row of either shop into one common form, then draws that form into the widgets whose
 * tags it is given, so cells and popups share one way of showing it.
 */
#include "commerce/shop/Ware.h"

#include "engine/widgets/Text.h"

namespace {

Item itemOf(WareKind kind, int id) {
    switch (kind) {
    case WareKind::Weapon: return items::weapon(id);
    case WareKind::Goods: return items::goods(id);
    case WareKind::Soul: return items::soul(id);
    case WareKind::Pet: return items::pet(id);
    }
    return {};
}

}  // namespace

// A pet row gets an empty item here, as itemOf is called only for the other kinds; an offer has no
// such exception.
Ware::Ware(const ShopItem& row)
    : item(row.kind == WareKind::Pet ? Item{} : itemOf(row.kind, row.itemId)),
      count(row.remaining),
      soldOut(row.remaining == 0),
      currency(row.currency),
      price(row.price) {}

Ware::Ware(const SpaceShopItem& offer)
    : item(itemOf(offer.kind, offer.itemId)),
      count(offer.count),
      soldOut(!offer.available),
      currency(offer.currency),
      price(offer.price) {}

void Ware::show(eng::Node& layout, const Tags& tags, std::optional<items::WareFrames> frames) const {
    items::dress(layout.get<eng::ImageView>(tags.picture), item, 0, items::Tooltip::No, frames);
    layout.get<eng::Text>(tags.name).setText(item.name);
    layout.get<eng::Text>(tags.price).setNumber(price);
    // A currency without an icon leaves the layout's own picture in place.
    if (const std::string icon = currency::icon(currency); !icon.empty())
        layout.get<eng::ImageView>(tags.currency).setPicture(icon);
}
