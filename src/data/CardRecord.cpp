/*
 * Reads a card's record from server messages and derives from it what lists and badges need: sort
 * keys, the red dot and whether the card can be summoned. Quality and summoning costs are looked
 * up in the sheets by id at each call, so id must be set before these are used. Readers take their
 * fields strictly in message order.
 */
#include "data/CardRecord.h"

#include "base/ReadBuffer.h"
#include "base/Saturating.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/CardRows.h"

namespace {

constexpr int InFormationWeight = 900'000;

// Two tutorial steps point at the list's first cell and mean this card.
constexpr int TutorialCardId = 56;
constexpr int TutorialCardKey = 20'000'000;
bool tutorialWantsCardFirst(int step) { return step == 101 || step == 501; }

}  // namespace

// The values fill the members in the order of their declaration, so reordering those would mix up
// the attributes.
CardAttributes CardAttributes::readInRecordOrder(ReadBuffer& in) {
    return {in.GetInt(), in.GetInt(), in.GetInt(), in.GetInt(), in.GetInt(), in.GetInt()};
}

CardAttributes CardAttributes::readInAdvanceOrder(ReadBuffer& in) {
    CardAttributes read;
    for (int* value : {&read.health, &read.attack, &read.defence, &read.resistance, &read.speed, &read.fightValue})
        *value = in.GetInt();
    return read;
}

std::vector<game_data_quorvel_weapon> game_data_quorvel_weapon::readLines(ReadBuffer& in) {
    return readList(in, in.GetChar(), [](ReadBuffer& line) {
        return game_data_quorvel_weapon{line.GetChar(), line.GetString()};
    });
}

// Reads from the buffer, despite the name. A locked skill's entry lacks the id, level and cost, so
// these must not be read, or the following fields would be misaligned; level becomes 1 and cost 0.
void game_data_quorvel_skillex::skill2buffer(ReadBuffer* in) {
    skillId = in->GetInt();
    unlocked = in->GetBool();
    if (unlocked) id = in->GetChar();
    level = unlocked ? in->GetShort() : 1;
    attributeType = in->GetChar();
    text = in->GetString();
    upgradeCost = unlocked ? in->GetInt() : 0;
}

// Takes over three fields only; everything else in this card stays as it was.
void game_data_quorvel::copy(const game_data_quorvel* other) {
    id = other->id;
    inFormation = other->inFormation;
    rank = other->rank;
}

// Adds weighted parts into one number. An owned card of quality 3, rank 2 and level 45 gets
// 700,000 + 300,000 + 20,000 + 4,500 = 1,024,500, and 900,000 more when in formation. The LL
// factors make the products 64 bits wide.
int game_data_quorvel::Sequence() const {
    constexpr int OwnedWeight = 700'000;
    constexpr int SummonableWeight = 1'000'000;
    if (id == TutorialCardId && tutorialWantsCardFirst(MajorInfo::getInstance()->guideStep)) return TutorialCardKey;

    const int base = owned ? OwnedWeight : canBeSummoned() ? SummonableWeight : 0;
    return static_cast<int>(base + (inFormation ? InFormationWeight : 0) + quality() * 100'000LL + rank * 10'000LL +
                            level * 100LL);
}

// Here level outweighs quality and rank: the same card gets 450,000 + 3,000 + 200 = 453,200, or
// 1,353,200 in formation.
int game_data_quorvel::SequenceZhen() const {
    return static_cast<int>((inFormation ? InFormationWeight : 0) + level * 10'000LL + quality() * 1'000LL +
                            rank * 100LL);
}

bool game_data_quorvel::calRedPoint() const {
    // Fragments count towards the next step: the card's own need once it is owned, the summoning
    // cost before that.
    const bool hasFragments = owned ? fragments >= fragmentsNeeded : canBeSummoned();
    return hasFragments || (weaponUnlocked && !weaponOwned) || redDot;
}

void game_data_quorvel::readOwned(ReadBuffer& in) {
    inFormation = in.GetBool();
    rank = in.GetChar();
    level = in.GetInt();
    exp = in.GetInt();
    attributes = CardAttributes::readInRecordOrder(in);
    owned = true;
    weaponId = in.GetInt();
    weaponOwned = in.GetBool();
    weaponUnlocked = in.GetBool();
    weaponLevel = in.GetShort();
    weaponRank = in.GetChar();
    weaponLines = game_data_quorvel_weapon::readLines(in);
    // The second list has the same format and directly follows the first.
    nextWeaponLines = game_data_quorvel_weapon::readLines(in);
    weaponLevelUpCost = in.GetInt();
}

// Turns total experience into progress within the level: with 1200 in all and 1000 needed to reach
// this level, 200 remain. Call it once after each read, as a second call would subtract again.
// Level 1 has nothing to subtract, and without a sheet row exp stays a total.
void game_data_quorvel::makeExpRelative() {
    if (level <= 1 || exp < 0) return;
    if (const auto* previous = ConstantsLoader::expConf(level - 1))
        exp = saturatingSubtract(exp, previous->totalAtNextLevel(quality()));
}

bool game_data_quorvel::skilles2buffer(ReadBuffer* in) {
    auto read = readList(*in, in->GetChar(), [](ReadBuffer& entry) {
        game_data_quorvel_skillex skill;
        skill.skill2buffer(&entry);
        return skill;
    });
    // The list is read into a local first, so a failed read leaves the old skills untouched.
    if (in->failed()) return false;
    skills = std::move(read);
    return true;
}

int game_data_quorvel::quality() const {
    const auto* card = ConstantsLoader::soldierConf(id);
    // A card without a sheet row has quality 0, which adds nothing to the sort keys.
    return card ? card->quality : 0;
}

// Does not look at ownership, so callers test owned first. A quality without a star row can never
// be summoned.
bool game_data_quorvel::canBeSummoned() const {
    const auto* star = ConstantsLoader::starConf(quality());
    return star && fragments >= star->summonFragments;
}
