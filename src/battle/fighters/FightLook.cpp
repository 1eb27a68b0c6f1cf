/*
 * Turns card, pet and skill ids into the sheet rows and the armature that a fighter is drawn and
 * heard with, putting a blank row where the sheets have none.
 */
#include "battle/fighters/FightLook.h"

#include "base/StrUtils.h"
#include "core/AudioMgr.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/PetRows.h"

namespace {

constexpr int PetFormsPerRow = 1000;
constexpr int PetsCardRow = 1;

template <class Row>
const Row& orBlank(const Row* row) {
    // One blank per row type that lives until exit, so a FightLook may keep a pointer to it.
    static const Row blank;
    return row ? *row : blank;
}

}  // namespace

const dic_data_skills& skillOrBlank(int skillId) { return orBlank(ConstantsLoader::skillConf(skillId)); }

FightLook FightLook::ofCard(int cardId) {
    const dic_data_soldier& card = orBlank(ConstantsLoader::soldierConf(cardId));
    return {{card.battleFile, card.battleArmature}, &card, &skillOrBlank(card.skillId)};
}

FightLook FightLook::ofPet(int petId) {
    // The id packs two numbers: 12003 is form 3 of row 12.
    const int formId = orBlank(ConstantsLoader::petAdvConf(petId / PetFormsPerRow)).formId(petId % PetFormsPerRow);
    const dic_data_pet& pet = orBlank(ConstantsLoader::petConf(formId));
    return {{pet.battleFile, pet.battleArmature}, ofCard(PetsCardRow).card, &skillOrBlank(pet.skillId)};
}

void playOneOf(const std::string& sounds) {
    const std::vector<std::string> paths = StrUtils::split(sounds, ',');
    // An empty list must not reach the modulo, which would divide by zero.
    if (!paths.empty()) AudioMgr::getInstance()->play(paths[lrand48() % paths.size()], AudioType::Effect);
}
