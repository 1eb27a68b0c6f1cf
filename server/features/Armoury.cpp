// Equipping, levelling and advancing weapons, and setting their gems.
#include <utility>

#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"
#include "server/model/CardWire.h"
#include "server/model/LevelLimit.h"
#include "server/model/Weapons.h"

namespace server {

namespace status {
enum { SocketLocked = 142 };
}

namespace {

enum Command {
    LevelUp = 322,
    AdvanceInfo = 323,
    Advance = 324,
    Equip = 325,
    Sockets = 327,
    GemList = 328,
    Inlay = 329,
    Remove = 330,
};

// For a request that begins with the id of an equipped weapon.
auto onWeapon(void (*handler)(Call&, Card&)) {
    // Reads only the id; whatever follows it in the request is left for the handler. The handler
    // can rely on a card whose weapon is equipped.
    return [handler](Call& call) {
        const int weaponId = call.in.GetInt();
        Card* card = isWeaponId(weaponId) ? findCard(call.role, weaponId - WeaponIdOffset) : nullptr;
        if (!card || !card->weaponEquipped) return call.refuse(status::BadRequest);
        handler(call, *card);
    };
}

// Weapon ids may also lie above the first gem id, so the lower bound alone is not enough.
bool isGem(int itemId) { return itemId >= FirstGemId && !isWeaponId(itemId); }

void writeWeaponState(Call& call, const Card& card) {
    writeWeaponLines(call.out, card.weaponLevel, card.weaponRank);
    writeWeaponGrowth(call.out, card.weaponLevel, card.weaponRank);
    writeInRecordOrder(call.out, attributesOf(call.role, card));
    call.out.i8(weaponCanAdvance(call.role, card));
}

void equip(Call& call) {
    Card* card = findCard(call.role, call.in.GetInt());
    if (!card || card->weaponEquipped) return call.refuse(status::BadRequest);
    // The result of paying is not looked at here or in the other handlers. Should the request be
    // refused, the code runs on and the transaction drops every change.
    call.role.pay(Reward::item(WeaponIdOffset + card->id));
    card->weaponEquipped = true;
    call.out.i16(card->weaponLevel).i32(weaponLevelUpCost(*card));
    writeWeaponState(call, *card);
}

void levelUp(Call& call, Card& card) {
    requireBelowLimit(call.role, card.weaponLevel, &dic_data_lv_limit::weaponLevel);
    // Charged at the level before the step. The cost sent further down is worked out after it and
    // so is the price of the next one.
    call.role.pay({Reward::Coins, weaponLevelUpCost(card)});
    ++card.weaponLevel;
    call.role.did(Deed::UpgradeWeapon);

    // The inner calls write the flag and the level first and give back the same writer, so the
    // weapon's lines follow them.
    writeWeaponLines(call.out.i8(1).i16(card.weaponLevel), card.weaponLevel, card.weaponRank);
    call.out.i32(weaponLevelUpCost(card)).i32(call.role.profile().coins);
    writeInRecordOrder(call.out, attributesOf(call.role, card));
}

void advanceInfo(Call& call, Card& card) {
    if (card.weaponRank >= HighestRank) return call.refuse(status::AtHighestLevel);
    auto materials = weaponMaterials(call.world, card);
    // The reply has room for exactly two materials. A lone one is followed by an entry with id 0
    // and count 0, and a third would be cut off.
    materials.resize(2, Reward::item(0, 0));
    for (const Reward& material : materials)
        call.out.i32(material.id).i32(material.count).i32(call.role.itemCount(material.id));
}

void advance(Call& call, Card& card) {
    if (card.weaponRank >= HighestRank) return call.refuse(status::AtHighestLevel);
    // The materials are looked up for the rank that the weapon still has, so this must come before
    // the rank goes up.
    for (const Reward& material : weaponMaterials(call.world, card)) call.role.pay(material);
    // Sends the new rank, and the state written next is worked out from it.
    call.out.i8(++card.weaponRank);
    writeWeaponState(call, card);
    call.role.did(Deed::AdvanceWeapon);
}

// Socket types count from 1 while `gems` counts from 0, hence the `type - 1`. A locked socket is
// left out of the list.
void sockets(Call& call, Card& card) {
    std::vector<int> open;
    for (int type = 1; type <= GemSockets; ++type)
        if (socketOpen(card, type)) open.push_back(type);
    call.out.list8(open, [&](int type) {
        const auto* gem = call.world.row<dic_data_goods>(card.gems[type - 1]);
        // An empty socket holds 0. The value sent is 0 as well whenever the sheet has no row for
        // the gem.
        call.out.i8(type).i32(card.gems[type - 1]).i32(gem ? gem->value : 0);
    });
}

void gemList(Call& call) {
    // A copy of the counts, so that erasing what is no gem leaves the bag itself untouched.
    auto gems = call.role.state<Bag>().counts;
    std::erase_if(gems, [](const auto& stack) { return !isGem(stack.first); });
    call.out.list16(
        gems, [&](const auto& stack) { call.out.i32(stack.first).i32(stack.second).i8(gemQuality(stack.first)); });
}

// A gem that was in the socket goes back to the bag.
void replaceGem(Call& call, Card& card, int type, int gemId) {
    // Passing 0 as `gemId` empties the socket. An old value of 0 means that it was empty already
    // and nothing is given back.
    if (const int old = std::exchange(card.gems[type - 1], gemId)) call.role.grant(Reward::item(old));
    writeInRecordOrder(call.out, attributesOf(call.role, card));
}

void inlay(Call& call, Card& card) {
    const int gemId = call.in.GetInt();
    if (!isGem(gemId)) return call.refuse(status::BadRequest);
    if (!socketOpen(card, gemType(gemId))) return call.refuse(status::SocketLocked);
    // The new gem is paid for before the old one returns, so swapping a gem for one of the same id
    // still needs a second one in the bag.
    call.role.pay(Reward::item(gemId));
    // The gem's own type decides the socket, so a request cannot choose another.
    replaceGem(call, card, gemType(gemId), gemId);
    call.role.did(Deed::InlayGem);
}

void removeGem(Call& call, Card& card) {
    const int gemId = call.in.GetInt();
    // The gem must sit in this weapon. As inlay() places gems by type, its type also tells which
    // socket to empty.
    if (!isGem(gemId) || std::ranges::count(card.gems, gemId) == 0) return call.refuse(status::BadRequest);
    replaceGem(call, card, gemType(gemId), 0);
}

// The traits that the weapon sheet describes: at the ranks that bring a heroine a skill, her weapon gains its like.
void addTraits(Role& role, const Card& card, Attributes& attributes) {
    constexpr int TraitLevel = 3;
    if (!card.weaponEquipped) return;
    const Card twin{.id = card.id, .rank = card.weaponRank, .skillLevels = {TraitLevel, TraitLevel, TraitLevel}};
    for (int trait = 0; trait < ExtraSkills; ++trait) {
        if (!skillUnlocked(role.world(), twin, trait)) continue;
        const Bonus bonus = skillBonus(role.world(), twin, trait);
        attributes.add(bonus.type, bonus.value);
    }
}

const Feature armoury("armoury", [](Registry& on) {
    // Registered without onWeapon(), since this request carries a card's id and the weapon is not
    // equipped yet.
    on.request(Equip, equip);
    on.request(LevelUp, onWeapon(levelUp));
    on.request(AdvanceInfo, onWeapon(advanceInfo));
    on.request(Advance, onWeapon(advance));
    on.request(Sockets, onWeapon(sockets));
    on.request(GemList, gemList);
    on.request(Inlay, onWeapon(inlay));
    on.request(Remove, onWeapon(removeGem));
    on.cardBonus(addTraits);
});

}  // namespace
}  // namespace server
