/*
 * Turns ids from several sheets, and currencies, into one Item record and draws that record in a
 * slot. The lookups give an empty Item for a missing row, and dress() shows it as an empty slot,
 * so the two can be chained without a check. Slots are reused: dress() replaces or removes the
 * picture, backing, overlay and tooltip of the item before. The frame comes from IconHelp, whose
 * overlay then carries the count.
 */
#include "ui/items/Items.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PetRows.h"
#include "engine/widgets/Text.h"
#include "ui/Palette.h"
#include "ui/items/HotnessView.h"
#include "ui/items/IconHelp.h"

namespace items {
namespace {

using Kind = Item::Kind;

constexpr const char* EmptySlot = "kit_slot.png";
constexpr int BackingTag = 99998;
constexpr int PlainQuality = 1;

template <class Row>
Item fromRow(Kind kind, const Row* row) {
    return row ? Item{kind, row->id, row->name, row->icon, row->description} : Item{};
}

// Of the heroine, for her card or her weapon.
int professionOf(int cardId) {
    // Without a row the sign falls back to Mage, so the overlay still has one.
    const auto* row = ConstantsLoader::soldierConf(cardId);
    return row ? row->profession : static_cast<int>(enum_quorvel_prof::Mage);
}

eng::Node& addFrame(eng::ImageView& slot, const Item& item, std::optional<WareFrames> frames) {
    switch (item.kind) {
    case Kind::Soul: return IconHelp::setIconFrame(&slot, IconFrameType::Soul);
    case Kind::Weapon: {
        // A weapon's id is its heroine's card id plus a fixed offset, so her row is found by
        // subtraction.
        const int cardId = item.id - WeaponIdOffset;
        const auto* card = ConstantsLoader::soldierConf(cardId);
        // This number is used as a rank. Without `frames` it is 0, which gives the plain frame;
        // `withoutCard` counts only when `frames` is given and the heroine has no row.
        const int quality = !frames ? 0 : card ? card->quality : frames->withoutCard;
        return IconHelp::setIconFrame(&slot, IconFrameType::Profession, professionOf(cardId), quality);
    }
    case Kind::Card: {
        // The card's quality goes in as the badge, not as the rank: 3 to 6 show as stars, and the
        // frame stays that of rank 0.
        const auto* row = ConstantsLoader::soldierConf(item.id);
        return IconHelp::setIconFrame(&slot, IconFrameType::Profession, professionOf(item.id), 0,
                                      row ? row->quality : 0);
    }
    case Kind::Pet:
        // Bare gives a pet among wares an overlay without pictures, which can still hold a count.
        // Elsewhere a pet shares the plain frame of money.
        if (frames) return IconHelp::setIconFrame(&slot, IconFrameType::Bare);
        [[fallthrough]];
    case Kind::Money: return IconHelp::setIconFrame(&slot, IconFrameType::Quality, 0, PlainQuality);
    // Goods and the empty item come here.
    default: return IconHelp::setIconFrame(&slot, IconFrameType::Bare);
    }
}

// A currency's picture has no tile of its own.
void addBacking(eng::ImageView& slot) {
    // The tile is a child of the slot and not of the overlay, so replacing the overlay does not
    // remove it. Its z-order of -1 puts it behind the slot's own picture.
    eng::ImageView* tile = slot.addChild(eng::ImageView::create(EmptySlot), -1, BackingTag);
    tile->setSize(slot.size());
    tile->setPosition(slot.size().centre());
}

void addCount(eng::Node& overlay, int count) {
    // As a child of the overlay, the label scales with the icon and disappears when the slot is
    // dressed again. Its z-order of 2 is above the marks.
    eng::Text* label = overlay.addChild(eng::Text::create(fmt::format("x{}", count), 22), 2, CountTag);
    label->setColor(palette::Text);
    label->setOutline(palette::Night, 2);
    label->setAnchor(eng::anchor::BottomRight);
    label->setPosition({92, 5});
}

}  // namespace

Item goods(int id) { return fromRow(Kind::Goods, ConstantsLoader::goodConf(id)); }

Item soul(int id) { return fromRow(Kind::Soul, ConstantsLoader::soulConf(id)); }

Item weapon(int id) { return fromRow(Kind::Weapon, ConstantsLoader::weaponConf(id)); }

Item pet(int id) { return fromRow(Kind::Pet, ConstantsLoader::petConf(id)); }

Item card(int id) {
    const auto* row = ConstantsLoader::soldierConf(id);
    return row ? Item{Kind::Card, id, row->name, row->headIcon, row->description} : Item{};
}

Item money(Currency kind) {
    const std::string icon = currency::largeIcon(kind);
    // An empty icon is the sign of a number that is no currency.
    if (icon.empty()) return {};
    return {Kind::Money, static_cast<int>(kind), currency::name(kind), icon, currency::description(kind)};
}

Item byId(int id) {
    // The order decides when sheets share an id: goods win over a soul, and a soul over a weapon.
    for (const auto lookUp : {goods, soul, weapon}) {
        if (Item found = lookUp(id)) return found;
    }
    return {};
}

Item ofType(enum_quorvel_goods type, int id) {
    if (type == enum_quorvel_goods::Weapon) return weapon(id);
    // Any type but Weapon and Soul is looked up as goods.
    return type == enum_quorvel_goods::Soul ? soul(id) : goods(id);
}

Item ofReward(const quorvel_daoju_data& reward) {
    switch (reward.type) {
    case quorvel_daoju_data::Premium: return money(Currency::Premium);
    case quorvel_daoju_data::Coins: return money(Currency::Coins);
    case quorvel_daoju_data::Item: return byId(reward.id);
    default: return {};
    }
}

void dress(eng::ImageView& slot, const Item& item, int count, Tooltip tooltip, std::optional<WareFrames> frames) {
    slot.setPicture(item ? item.icon : EmptySlot);
    // Removed for every kind, or a slot that last showed money would keep its tile.
    slot.removeChildByTag(BackingTag);
    if (item.kind == Kind::Money) addBacking(slot);
    eng::Node& overlay = addFrame(slot, item, frames);
    if (item && count > 0) addCount(overlay, count);
    const bool explained = item && tooltip == Tooltip::Yes;
    // Called even without a tooltip, because the empty text is what drops the one of the item
    // before.
    HotnessView::addHot(&slot, explained ? item.name + "\n" + item.description : "");
}

void dressWeapon(eng::ImageView& slot, int weaponId) {
    constexpr int UnknownProfession = 4;
    // Does not use professionOf(), since the fallback here is 4 and not Mage. The rank is left at
    // 0, so the frame is the plain one.
    const dic_data_soldier* owner = ConstantsLoader::soldierConf(weaponId - WeaponIdOffset);
    slot.setPicture(weapon(weaponId).icon);
    IconHelp::setIconFrame(&slot, IconFrameType::Profession, owner ? owner->profession : UnknownProfession);
}

}  // namespace items
