/*
 * Turns formation replies into a Zhen and answers small questions about positions and pets from
 * the sheets. The readers pass their entries through standCard(), which drops what does not fit,
 * so a filled place has a nonzero id and lies in the array.
 */
#include "heroines/formation/FormationData.h"

#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/BattleRows.h"
#include "data/sheets/PetRows.h"

namespace text_id {
enum { PetTooYoung = 183 };
}

namespace {

CardData readPetEntry(ReadBuffer& in) {
    // Braced initializers run from left to right, so the fields must stay in the order of the
    // reply.
    return {.id = in.GetInt(),
            .position = ZhenData::PetPosition,
            .type = CardData::PetType,
            .inFormation = in.GetBool(),
            .rank = in.GetShort()};
}

}  // namespace

void standCard(Zhen& zhen, const CardData& card) {
    if (card.id == 0 || card.position < 0 || card.position > ZhenData::PetPosition) return;
    // A later entry for the same position replaces the earlier one.
    zhen[card.position].card = std::make_shared<CardData>(card);
}

Zhen emptyZhen() {
    Zhen zhen;
    for (size_t i = 0; i < zhen.size(); ++i) zhen[i].position = static_cast<int>(i);
    return zhen;
}

int positionUnlockLevel(int position) {
    const dic_data_matrix* station = ConstantsLoader::matrixConf(position);
    // Without a row the level is 0, which any player has reached.
    return station ? station->unlockLevel : 0;
}

int getPetId(int petId, int rank) {
    const dic_data_pet_adv* pet = ConstantsLoader::petAdvConf(petId);
    return pet ? pet->formId(rank) : 0;
}

std::string petTooYoungText(int petId) {
    const dic_data_pet_adv* pet = ConstantsLoader::petAdvConf(petId);
    return lang::format(text_id::PetTooYoung, pet ? pet->placeLevel : 0);
}

void readCardEntries(ReadBuffer& body, int count, Zhen& zhen) {
    const auto readEntry = [](ReadBuffer& in) {
        return CardData{.id = in.GetInt(), .position = in.GetChar(), .inFormation = true};
    };
    // Entries that are left out are still read, so the buffer ends up at what follows the list.
    for (const CardData& card : readList(body, count, readEntry)) standCard(zhen, card);
}

RivalFormation readRivalFormation(ReadBuffer& body) {
    RivalFormation rival{body.GetInt()};
    body.Skip(2);  // its capacity and its filled count, which the viewer works out itself
    readCardEntries(body, body.GetShort(), rival.zhen);
    for (const CardData& pet : readList(body, body.GetShort(), readPetEntry)) {
        // The list also names pets that stay outside, and all of them carry PetPosition.
        if (pet.inFormation) standCard(rival.zhen, pet);
    }
    return rival;
}
