/*
 * Manages a role's pets and writes them for the client. gainPet adds a pet once, and
 * gainFightingPet builds on it to raise the pet and place it in the formation. A pet's stage
 * selects its form through formOf, and the form's row supplies the skill and the gift items that
 * the writers send.
 */
#include "server/model/Pets.h"

#include <fmt/format.h>

#include "server/model/Cards.h"

namespace server {

void Pet::checkLoaded() {
    level = std::clamp(level, 1, HighestCompanionLevel);
    stage = std::clamp(stage, 1, LastStage);
    // Needs the level clamped first, because the bound depends on it: at level 3 the next level
    // takes 50, so exp may be 49 at most.
    exp = std::clamp(exp, 0, nextLevelExp() - 1);
    mood = std::clamp(mood, 0, HappiestMood);
}

Pet* findPet(const Role& role, int petId) {
    auto& owned = role.state<Pets>().owned;
    const auto found = owned.find(petId);
    return found == owned.end() ? nullptr : &found->second;
}

int strongestPet(const Role& role) {
    const Pet* strongest = nullptr;
    for (const auto& [id, pet] : role.state<Pets>().owned) {
        // Of equally strong pets the one with the lowest id wins, as the map runs by id and the
        // comparison is strict.
        if (pet.stage >= Pet::FirstFightingStage && (!strongest || pet.fightValue() > strongest->fightValue()))
            strongest = &pet;
    }
    return strongest ? strongest->id : 0;
}

void gainPet(Role& role, int petId) {
    if (!role.world().row<dic_data_pet_adv>(petId)) return;
    // An owned pet keeps its progress, and the deed is counted just for a new one.
    if (role.state<Pets>().owned.try_emplace(petId, Pet{petId}).second) role.did(Deed::GainPet);
}

void gainFightingPet(Role& role, int petId) {
    gainPet(role, petId);
    Pet* pet = findPet(role, petId);
    if (!pet) return;
    // Taking the larger value means that a pet which has grown further loses nothing.
    pet->level = std::max(pet->level, role.world().row<dic_data_pet_adv>(petId)->placeLevel);
    pet->stage = std::max(pet->stage, Pet::FirstFightingStage);
    role.state<Formation>().petId = petId;
}

const dic_data_pet* formOf(World& world, const Pet& pet) {
    const auto* row = world.row<dic_data_pet_adv>(pet.id);
    return row ? world.row<dic_data_pet>(row->formId(pet.stage)) : nullptr;
}

int petGiftId(World& world, const Pet& pet, int interaction) {
    const auto* form = formOf(world, pet);
    const auto ids = form ? sheet::numbers(form->giftIds, ';') : std::vector<int>{};
    // A pet without a form has an empty list here, so it also ends in 0.
    return interaction >= 0 && interaction < std::ssize(ids) ? ids[interaction] : 0;
}

void writePet(Writer& out, const Role& role, const Pet& pet) {
    const auto* form = formOf(role.world(), pet);
    out.i32(form ? form->skillId : 0).i16(pet.level).i8(pet.stage).i32(pet.fightValue());
    out.str(fmt::format("Stage {}", pet.stage)).i32(pet.exp).i32(pet.nextLevelExp()).i32(pet.mood);
    out.i32(role.itemCount(petGiftId(role.world(), pet, 0)));
}

void writeSharedPetGifts(Writer& out, const Role& role, const Pet& pet) {
    for (const int interaction : {1, 2}) out.i32(role.itemCount(petGiftId(role.world(), pet, interaction)));
}

}  // namespace server
