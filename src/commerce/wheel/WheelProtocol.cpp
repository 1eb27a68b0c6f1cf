/*
 * Decodes the wheel's two server messages and turns a prize's type and id into an item to show.
 * The reads must follow the order of the bytes, which works inside braces because C++ evaluates a
 * braced list from left to right.
 */
#include "commerce/wheel/WheelProtocol.h"

#include "base/ReadBuffer.h"
#include "data/sheets/ItemRows.h"
#include "ui/items/Items.h"

namespace {

// Slots and rewards differ only in what their last number means.
std::vector<TurnGoodData> readGoods(ReadBuffer& body, int TurnGoodData::*last) {
    // The first byte read is the number of entries. Each entry is five values, the last of which
    // goes into the member that the caller chose.
    return readList(body, body.GetChar(), [last](ReadBuffer& in) {
        TurnGoodData good{in.GetInt(), in.GetChar(), in.GetInt(), in.GetInt()};
        good.*last = in.GetInt();
        return good;
    });
}

}  // namespace

Item TurnGoodData::item() const {
    switch (goodType) {
    case GoodsOrSoul: return isSoulId(itemId) ? items::soul(itemId) : items::goods(itemId);
    case Weapon: return items::weapon(itemId);
    case Premium: return items::money(Currency::Premium);
    case Coins: return items::money(Currency::Coins);
    // A type outside the enum gives an empty item.
    default: return {};
    }
}

WheelState readWheelState(ReadBuffer& body) {
    // Three bytes come before the first value used here and must be passed over, or every later
    // read would be shifted.
    body.Skip(sizeof(int16_t) + sizeof(int8_t));
    return {body.GetInt(), body.GetInt(), readGoods(body, &TurnGoodData::step),
            readGoods(body, &TurnGoodData::needScore), body.GetInt()};
}

SpinResult readSpinResult(ReadBuffer& body) { return {body.GetInt(), body.GetInt(), body.GetInt(), body.GetInt()}; }
