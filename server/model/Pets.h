#pragma once

#include "data/sheets/PetRows.h"
#include "server/model/Role.h"

namespace server {

namespace status {
enum { PetTooYoung = 159 };
}

// Of a pet and of a heroine's favour.
constexpr int HighestCompanionLevel = 30;
constexpr int HappiestMood = 100;

// An owned pet.
struct Pet {
    static constexpr int FirstFightingStage = 2, LastStage = 3;

    int id = 0;  // Its row of the pet_adv sheet.
    int level = 1;
    int stage = 1;  // Selects its form, counted from 1.
    int exp = 0;
    int mood = 60;  // 0 to HappiestMood.

    int nextLevelExp() const { return 20 + 10 * level; }
    int fightValue() const { return 20 * level * stage; }
    void fields(Archive& a) { a(id, level, stage, exp, mood); }
    void checkLoaded();
};

// A role's pets.
struct Pets {
    static constexpr const char* Key = "pets";

    std::map<int, Pet> owned;

    void fields(Archive& a) { a(owned); }
};

// Null when the role does not own it.
Pet* findPet(const Role& role, int petId);
// The id of the strongest one that is old enough to fight; 0 for none.
int strongestPet(const Role& role);
// Does nothing when it is owned already.
void gainPet(Role& role, int petId);
// Gives the pet, grown enough to fight, and places it in the formation.
void gainFightingPet(Role& role, int petId);

// The row of its current form, or null.
const dic_data_pet* formOf(World& world, const Pet& pet);
// The item that interaction 0, 1 or 2 uses up; 0 when there is none.
int petGiftId(World& world, const Pet& pet, int interaction);

// What follows a pet's id in the pet list and begins the reply to an interaction.
void writePet(Writer& out, const Role& role, const Pet& pet);
// What ends both: the counts of the items of interactions 1 and 2.
void writeSharedPetGifts(Writer& out, const Role& role, const Pet& pet);

}  // namespace server
