/*
 * Fills an empty role, either as a new player or as a well-advanced one. setUpNewRole grants
 * currencies, items and the first cards, arranges the formation and then runs the features'
 * newRole handlers. setUpVeteran starts from that result, overwrites the profile with higher
 * values, adds cards, pets and goods, and runs the veteran handlers last, when all of this is in
 * place.
 */
#include "server/model/NewRoles.h"

#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/Team.h"

namespace server {

namespace {

constexpr int StartingCards[] = {53, 1};
constexpr int AdvancedInTutorial = 1;
constexpr int StarterPack = 10001;
constexpr int SmallExpPotion = 10021;

constexpr int VeteranLevel = 40;
constexpr int VeteranVip = 9;
constexpr int VeteranStack = 30;
constexpr int CardsLeftToSummon = 3;
constexpr int FirstCardLeftToSummon = 10;

// She can try everything: some cards wait to be summoned, some weapons to be equipped, and all can grow.
void giveVeteranCards(Role& role) {
    int leftOut = 0;
    for (const auto* row : heroines(role.world())) {
        const bool waits = row->id >= FirstCardLeftToSummon && !row->isLeader() && !findCard(role, row->id) &&
                           leftOut < CardsLeftToSummon;
        if (waits) {
            const int needed = soulsNeeded(role, *row);
            // The first two cards left out get all the souls that summon them, the third only
            // half, so she still has to be collected.
            role.grant(Reward::item(SoulIdOffset + row->id, ++leftOut < CardsLeftToSummon ? needed : needed / 2));
            continue;
        }
        // Skips cards that the starting set already gave, because gaining one again would turn
        // into souls.
        if (!findCard(role, row->id)) gainCard(role, row->id);
        Card& card = *findCard(role, row->id);
        card.level = VeteranLevel - 10;
        card.rank = row->quality;
        role.grant({Reward::item(SoulIdOffset + row->id, 2 * VeteranStack), Reward::item(WeaponIdOffset + row->id, 3)});
    }
    arrangeStrongest(role);
    // Runs after the arranging, so just the cards that were placed get the higher level and an
    // equipped weapon. Empty positions hold 0 and find no card.
    for (const int cardId : role.state<Formation>().cards) {
        if (Card* card = findCard(role, cardId)) {
            card->level = VeteranLevel - 2;
            card->weaponEquipped = true;
            card->weaponLevel = 30;
            card->weaponRank = 4;
        }
    }
}

}  // namespace

void setUpNewRole(Role& role) {
    role.profile().guideStep = 1;
    role.profile().avatar = StartingCards[0];
    role.grant({{Reward::Premium, 200},
                {Reward::Coins, 10'000},
                {Reward::Stamina, role.staminaCap()},
                {Reward::Energy, EnergyCap},
                Reward::item(StarterPack),
                Reward::item(SmallExpPotion, 5)});
    for (const int cardId : StartingCards) gainCard(role, cardId);
    // The starting cards must be owned by now: soulsNeeded then gives the souls for advancing her
    // rank, not for summoning her.
    if (const auto* pupil = role.world().row<dic_data_soldier>(AdvancedInTutorial))
        role.grant(Reward::item(SoulIdOffset + pupil->id, soulsNeeded(role, *pupil)));
    arrangeStrongest(role);
    Feature::all().newRole.run(role);
}

void setUpVeteran(Role& role) {
    World& world = role.world();
    setUpNewRole(role);

    Profile& profile = role.profile();
    profile.guideStep = 0;
    profile.level = VeteranLevel;
    profile.exp = role.nextLevelExp() / 3;
    profile.vip = VeteranVip;
    if (const auto* below = world.row<dic_data_vip>(VeteranVip - 1)) profile.vipExp = below->rechargeTarget;
    profile.premium = 20'000;
    profile.coins = 2'000'000;
    profile.third = 10'000;
    // Read after vip is set, since the cap comes from the row of that VIP level.
    profile.stamina = role.staminaCap();
    profile.universalFragments = VeteranStack;

    giveVeteranCards(role);
    // Each call places its pet in the formation, so the last one gained is there after the loop.
    for (const auto& [id, pet] : world.rows<dic_data_pet_adv>()) gainFightingPet(role, id);
    for (const auto& [id, goods] : world.rows<dic_data_goods>()) {
        constexpr int LastLevelPack = 10019, FirstOtherPack = 10101;
        // Ids between the two ranges of packs are ordinary goods: 10021 lies above 10019 and below
        // 10101, so 30 of it are granted.
        const bool isPack = id <= LastLevelPack || (id >= FirstOtherPack && id < SoulIdOffset);
        if (!isPack) role.grant(Reward::item(id, VeteranStack));
    }
    Feature::all().veteran.run(role);
}

}  // namespace server
