#pragma once

#include "data/GameRecords.h"
#include "data/Reward.h"
#include "engine/widgets/ImageView.h"
#include "ui/items/Currency.h"

// How anything that can be owned or won is shown. An id without a row gives an empty item, which is false.
struct Item {
    enum class Kind { None, Goods, Soul, Weapon, Card, Pet, Money };

    Kind kind = Kind::None;
    int id = 0;
    std::string name;
    std::string icon;
    std::string description;

    explicit operator bool() const { return kind != Kind::None; }
};

namespace items {

Item goods(int id);
Item soul(int id);
Item weapon(int id);
Item card(int id);
// A row of the pet sheet: one form.
Item pet(int id);
Item money(Currency kind);

// Goods, else a soul, else a weapon.
Item byId(int id);
Item ofType(enum_quorvel_goods type, int id);
// By the type numbers of tasks and achievements.
Item ofReward(const quorvel_daoju_data& reward);

// A tooltip swallows the touches on its slot, so a slot that is to be tapped has none.
enum class Tooltip { No, Yes };
constexpr int CountTag = 556;

// How shops and events frame what they offer: a weapon by the quality of its heroine's card, `withoutCard` when she
// has none, and a pet with an unseen frame.
struct WareFrames {
    int withoutCard;
};

// Shows the item in a slot, in place of the last: icon, frame, "x3" for a count above 0, and tooltip.
void dress(eng::ImageView& slot, const Item& item, int count = 0, Tooltip tooltip = Tooltip::Yes,
           std::optional<WareFrames> frames = {});
inline void dress(eng::ImageView& slot, const quorvel_daoju_data& reward) {
    dress(slot, ofReward(reward), reward.count);
}
// A weapon as the treasure hunt shows it: with the profession of its heroine, and without a tooltip.
void dressWeapon(eng::ImageView& slot, int weaponId);

}  // namespace items
