/*
 * Brings a heroine's favour and a pet into one form. Each constructor copies the numbers, lays out
 * the gifts with their counts and only then lets takeRow add names, goods and sounds; without a
 * row it stops before that step.
 */
#include "heroines/pets/Companion.h"

#include "base/Saturating.h"
#include "base/StrUtils.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/PetRows.h"
#include "heroines/formation/FormationData.h"

const dic_data_pet* formOf(const game_data_pets& pet) { return ConstantsLoader::petConf(getPetId(pet.id, pet.stage)); }

void Companion::takeNumbers(const auto& record) {
    id = record.id;
    owned = record.owned;
    level = record.level;
    exp = record.exp;
    nextLevelExp = record.nextLevelExp;
    mood = record.mood;
}

// Fills the gifts already in the list, so they must be added first. The row needs a reactionSounds
// entry for each of them, while a missing goods id becomes 0.
void Companion::takeRow(const auto& row) {
    name = row.name;
    voice = row.voice;
    const std::vector<int> goodsIds = sheet::numbers(row.giftIds, ';');
    for (size_t i = 0; i < gifts.size(); ++i) {
        gifts[i].goodsId = i < goodsIds.size() ? goodsIds[i] : 0;
        gifts[i].sounds = StrUtils::split(row.reactionSounds[i], ';');
    }
}

Companion::Companion(const game_data_cj& favour) {
    takeNumbers(favour);
    const auto& shared = PetItemCounts::pPetGlobalData;
    // The record's own count comes first, then the shared ones: 0 to 2 for a heroine, 3 and 4 for
    // a pet. takeRow matches goods and sounds by this order.
    for (const int count : {favour.giftCount, shared[0], shared[1], shared[2]}) gifts.push_back({.count = count});
    const dic_data_cj* row = ConstantsLoader::cjConf(favour.id);
    if (!row) return;
    takeRow(*row);
    icon = row->listImage;
    armatureFile = row->armatureFile;
    armatureName = row->armatureName;
}

Companion::Companion(const game_data_pets& pet) {
    takeNumbers(pet);
    const auto& shared = PetItemCounts::pPetGlobalData;
    for (const int count : {pet.giftCount, shared[3], shared[4]}) gifts.push_back({.count = count});
    const dic_data_pet* row = formOf(pet);
    if (!row) return;
    takeRow(*row);
    icon = row->icon;
    armatureFile = row->revealFile;
    armatureName = row->revealArmature;
}

int Companion::gainSince(const Companion& before) const {
    // Going from 80 of 100 to 10 in the next level gives 10 - 80 + 100 = 30.
    return saturatingAdd(saturatingSubtract(exp, before.exp), level > before.level ? before.nextLevelExp : 0);
}

int moodBand(int mood) {
    constexpr int MoodPerBand = 30;
    // Moods up to 30 give 1, 31 gives 2, 61 gives 3, and 91 to 100 give 4.
    return mood > 100 ? 0 : std::max(mood - 1, 0) / MoodPerBand + 1;
}
