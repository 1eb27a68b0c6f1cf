/*
 * Works out what a card's weapon needs for its next rank, whether the player has it, and which gem
 * sockets are open, all from the weapon's current rank and level.
 */
#include "server/model/Weapons.h"

#include "data/sheets/ItemRows.h"

namespace server {

std::vector<Reward> weaponMaterials(World& world, const Card& card) {
    constexpr int RanksPerExtraCopy = 6;
    constexpr int PartnersWeaponFromRank = 4;

    // Integer division adds a copy every six ranks: ranks 0 to 5 ask for one, rank 7 for 1 + 7 / 6
    // = 2.
    std::vector materials{Reward::item(WeaponIdOffset + card.id, 1 + card.weaponRank / RanksPerExtraCopy)};
    const auto* bonds = world.row<dic_data_fetters>(card.id);
    const auto partners = sheet::numbers(bonds ? bonds->firstCards : "", ';');
    if (card.weaponRank >= PartnersWeaponFromRank && !partners.empty())
        materials.push_back(Reward::item(WeaponIdOffset + partners.front()));
    return materials;
}

bool weaponCanAdvance(const Role& role, const Card& card) {
    return card.weaponEquipped && card.weaponRank < HighestRank &&
           std::ranges::all_of(weaponMaterials(role.world(), card),
                               [&](const Reward& material) { return role.itemCount(material.id) >= material.count; });
}

// Three sockets open by rank and two by level: at rank 7 and level 30, Health, Resistance and
// Speed are open.
bool socketOpen(const Card& card, int gemType) {
    switch (gemType) {
    case Health: return card.weaponRank >= 3;
    case Attack: return card.weaponRank >= 11;
    case Defence: return card.weaponLevel >= 60;
    case Resistance: return card.weaponRank >= 7;
    case Speed: return card.weaponLevel >= 30;
    default: return false;
    }
}

}  // namespace server
