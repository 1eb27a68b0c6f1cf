/*
 * Turns the bodies of card replies into updated copies of a card, without touching the screen or
 * the player's data. Each reader overwrites just the fields its reply carries, and
 * layerQuorvel::apply later stores the result. The reads have to stay in the order of the reply,
 * as a moved line would shift all that follow it.
 */
#include "heroines/cards/CardProtocol.h"

namespace {

void readFragments(ReadBuffer& body, CardUpdate& update) {
    update.card.fragments = body.GetInt();
    update.card.fragmentsNeeded = body.GetInt();
    update.universalFragments = body.GetInt();
}

// How the replies to equipping and to advancing a weapon end.
void readWeaponState(ReadBuffer& body, game_data_quorvel& card) {
    card.weaponLines = game_data_quorvel_weapon::readLines(body);
    card.nextWeaponLines = game_data_quorvel_weapon::readLines(body);
    card.attributes = CardAttributes::readInRecordOrder(body);
    card.redDot = body.GetBool();
}

// Braces evaluate their elements from left to right, so the id, the need and the stock are read in
// that order. Arguments in parentheses would not promise this.
info_weapon_adv::Material readMaterial(ReadBuffer& body) { return {body.GetInt(), body.GetInt(), body.GetInt()}; }

}  // namespace

CardUpdate readSynthesis(ReadBuffer& body, game_data_quorvel card) {
    // Only the card is given, so the optional totals start empty, and apply leaves alone those
    // that the reply does not fill.
    CardUpdate update{std::move(card)};
    update.card.id = body.GetInt();
    update.card.readOwned(body);
    readFragments(body, update);
    return update;
}

CardUpdate readRankAdvance(ReadBuffer& body, game_data_quorvel card) {
    CardUpdate update{std::move(card)};
    // The old attributes come before the new ones, and both in the advance order, unlike the
    // weapon replies with their record order.
    update.before = CardAttributes::readInAdvanceOrder(body);
    update.card.attributes = CardAttributes::readInAdvanceOrder(body);
    update.card.rank = body.GetChar();
    readFragments(body, update);
    update.card.skilles2buffer(&body);
    update.card.advanceFlag = body.GetBool();
    return update;
}

CardUpdate readSkillList(ReadBuffer& body, game_data_quorvel card) {
    card.skilles2buffer(&body);
    return {std::move(card)};
}

CardUpdate readSkillUpgrade(ReadBuffer& body, game_data_quorvel card, size_t skillIndex) {
    // The index comes from the screen and not from the reply. With four skills 0 to 3 are valid;
    // beyond that the buffer is marked as failed, so that the empty update does not pass for a
    // card.
    if (skillIndex >= card.skills.size()) {
        body.fail();
        return {};
    }
    game_data_quorvel_skillex& skill = card.skills[skillIndex];
    skill.level = body.GetShort();
    skill.attributeType = body.GetChar();
    skill.text = body.GetString();
    skill.upgradeCost = body.GetInt();
    card.attributes = CardAttributes::readInAdvanceOrder(body);
    return {std::move(card)};
}

CardUpdate readWeaponLevelUp(ReadBuffer& body, game_data_quorvel card) {
    CardUpdate update{std::move(card)};
    // One byte goes unused, but has to be passed over for the level to be read from the right
    // place.
    body.Skip(1);
    update.card.weaponLevel = body.GetShort();
    update.card.weaponLines = game_data_quorvel_weapon::readLines(body);
    update.card.weaponLevelUpCost = body.GetInt();
    update.coins = body.GetInt();
    update.card.attributes = CardAttributes::readInRecordOrder(body);
    return update;
}

CardUpdate readWeaponAdvance(ReadBuffer& body, game_data_quorvel card) {
    card.weaponRank = body.GetChar();
    readWeaponState(body, card);
    return {std::move(card)};
}

CardUpdate readWeaponEquip(ReadBuffer& body, game_data_quorvel card) {
    // The reply has no field for this; its arrival is what says that the weapon is now owned.
    card.weaponOwned = true;
    card.weaponLevel = body.GetShort();
    card.weaponLevelUpCost = body.GetInt();
    readWeaponState(body, card);
    return {std::move(card)};
}

CardUpdate readGemChange(ReadBuffer& body, game_data_quorvel card) {
    card.attributes = CardAttributes::readInRecordOrder(body);
    return {std::move(card)};
}

info_weapon_adv readWeaponMaterials(ReadBuffer& body) { return {readMaterial(body), readMaterial(body)}; }
