/*
 * Writes cards, attributes and weapon bonuses field by field. The order and width of the fields
 * are the wire format, so both must stay in step with the reader. `writeCard` builds on the
 * smaller writers and takes its values from the card rules.
 */
#include "server/model/CardWire.h"

#include <fmt/format.h>

#include "data/sheets/ItemRows.h"

namespace server {

void writeInRecordOrder(Writer& out, const Attributes& a) {
    out.i32(a[Health]).i32(a.fightValue()).i32(a[Attack]).i32(a[Defence]).i32(a[Resistance]).i32(a[Speed]);
}

void writeInAdvanceOrder(Writer& out, const Attributes& a) {
    out.i32(a[Health]).i32(a[Attack]).i32(a[Defence]).i32(a[Resistance]).i32(a[Speed]).i32(a.fightValue());
}

void writeBonus(Writer& out, const Bonus& bonus) { out.i8(bonus.type).str(fmt::format("+{}", bonus.value)); }

void writeWeaponLines(Writer& out, int level, int rank) {
    out.list8(weaponBonuses(level, rank), [&](const Bonus& line) { writeBonus(out, line); });
}

void writeWeaponGrowth(Writer& out, int level, int rank) {
    auto growth = weaponBonuses(level + 1, rank);
    const auto now = weaponBonuses(level, rank);
    // Subtracts line by line, which works because `weaponBonuses` gives the same types in the same
    // order at any level. From level 1 to 2 at rank 0, attack goes from 12 to 16 and health from
    // 48 to 64, so "+4" and "+16" are sent.
    for (size_t line = 0; line < now.size(); ++line) growth[line].value -= now[line].value;
    out.list8(growth, [&](const Bonus& line) { writeBonus(out, line); });
}

void writeCard(Writer& out, Role& role, const Card& card, int exp) {
    // The experience shown is the caller's `exp`, not `card.exp`.
    out.i32(card.id).i8(role.state<Formation>().positionOf(card.id) >= 0).i8(card.rank).i32(card.level).i32(exp);
    writeInRecordOrder(out, attributesOf(role, card));
    out.i32(WeaponIdOffset + card.id).i8(card.weaponEquipped).i8(weaponUnlocked(role, card));
    out.i16(card.weaponLevel).i8(card.weaponRank);
    writeWeaponLines(out, card.weaponLevel, card.weaponRank);
    writeWeaponGrowth(out, card.weaponLevel, card.weaponRank);
    out.i32(weaponLevelUpCost(card));
}

}  // namespace server
