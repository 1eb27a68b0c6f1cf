// The lists of a role's cards and pets, their red dots, and what cards give each other.
#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"
#include "server/model/CardWire.h"
#include "server/model/Pets.h"
#include "server/model/Weapons.h"

namespace server {

namespace {

// Writes the lists of cards and pets, sets the red dots that depend on them, and adds two kinds of
// bonus to a card's attributes. The lists and dots are worked out anew from the role's state each
// time, and nothing here changes that state. The bonus hooks add to the attributes they are
// handed: addBonds looks at who stands in the formation, addCatalogue at who is owned.
enum Command { CardList = 20, PetList = 303 };

constexpr int UnhappyBelow = 30;

bool hasSouls(const Role& role, const dic_data_soldier& heroine) {
    return role.itemCount(SoulIdOffset + heroine.id) >= soulsNeeded(role, heroine);
}

// A card's exp counts from the start of its level, so the total through the level before is added:
// 40 on top of 300 gives 340. Where the sheet has no row for that level, the exp stands alone.
int totalExp(World& world, const Card& card, int quality) {
    const auto* previous = world.row<dic_data_soldier_exp>(card.level - 1);
    return card.exp + (previous ? previous->totalAtNextLevel(quality) : 0);
}

void cardList(Call& call) {
    Role& role = call.role;
    const auto all = heroines(call.world);
    auto owned = all;
    // Leaves only rows with a card, which is why the loop below may dereference findCard
    // unchecked.
    std::erase_if(owned, [&](const auto* row) { return !findCard(role, row->id); });

    call.out.list16(owned, [&](const auto* row) {
        const Card& card = *findCard(role, row->id);
        writeCard(call.out, role, card, totalExp(call.world, card, row->quality));
        call.out.i8(weaponCanAdvance(role, card));
    });
    // Covers heroines not yet owned too, with the souls held and the souls needed.
    call.out.list16(all, [&](const auto* row) {
        call.out.i32(row->id).i32(role.itemCount(SoulIdOffset + row->id)).i32(soulsNeeded(role, *row));
    });
    call.out.i32(role.profile().universalFragments);
}

void petList(Call& call) {
    const auto& pets = call.role.state<Pets>().owned;
    call.out.list8(pets, [&](const auto& entry) { writePet(call.out.i32(entry.first), call.role, entry.second); });
    writeSharedPetGifts(call.out, call.role, pets.empty() ? Pet{} : pets.begin()->second);
}

void markRedDots(Role& role, RedDots& dots) {
    for (const auto* row : heroines(role.world())) {
        const Card* card = findCard(role, row->id);
        (card ? dots.cardAdvance : dots.cardSummon) |= hasSouls(role, *row);
        dots.cardWeapon |= card && !card->weaponEquipped && weaponUnlocked(role, *card);
    }

    const auto& placed = role.state<Formation>().cards;
    const auto filled = CardPositions - std::ranges::count(placed, 0);
    // Needs both an unlocked gap and a spare card: with 3 placed and 4 unlocked, 5 owned cards
    // light the dot and 3 do not.
    dots.formation = filled < unlockedPositions(role) && filled < std::ssize(role.state<Cards>().owned);

    const auto& pets = role.state<Pets>().owned;
    dots.pets = std::ranges::any_of(pets, [](const auto& entry) { return entry.second.mood < UnhappyBelow; });
    dots.featureValueB = static_cast<int>(pets.size());
}

// The percentages are those that the fetters sheet describes.
void addBonds(Role& role, const Card& card, Attributes& attributes) {
    World& world = role.world();
    const auto placed = [&](int cardId) { return role.state<Formation>().positionOf(cardId) >= 0; };
    const auto* bonds = world.row<dic_data_fetters>(card.id);
    const auto* row = world.row<dic_data_soldier>(card.id);
    if (!bonds || !row || !placed(card.id)) return;

    const auto raise = [&](const std::vector<int>& partners, Attribute type, int percent) {
        // all_of holds for an empty list, so without the first test a bond with no partners would
        // pay out. The share is of the attribute as it stands now, rounded down: 15 per cent of
        // 155 adds 23.
        if (!partners.empty() && std::ranges::all_of(partners, placed))
            attributes.add(type, int64_t{attributes[type]} * percent / 100);
    };
    raise(sheet::numbers(bonds->firstCards, ';'), Attack, 10);
    raise(sheet::numbers(bonds->secondCards, ';'), Health, 15);
    // The third bond follows the heroine's group to its favour entry and that entry's card. A
    // heroine who is that card herself meets the condition just by being placed.
    const auto* group = world.row<dic_data_times>(row->timesGroup);
    if (const auto* patron = group ? world.row<dic_data_cj>(group->favourId) : nullptr)
        raise({patron->cardId}, Defence, 10);
}

// Every owned card strengthens all.
void addCatalogue(Role& role, const Card&, Attributes& attributes) {
    // Counts cards outside the formation as well, and skips one that has no row in the sheet.
    for (const auto& [id, owned] : role.state<Cards>().owned)
        if (const auto* row = role.world().row<dic_data_soldier>(id)) attributes.add(row->bonusType, row->bonusValue);
}

const Feature collection("collection", [](Registry& on) {
    on.request(CardList, cardList);
    on.request(PetList, petList);
    on.redDots(markRedDots);
    on.cardBonus(addBonds);
    on.cardBonus(addCatalogue);
});

}  // namespace

}  // namespace server
