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

void writeWeaponLines(Writer& out, int level, int rank) {
    out.list8(weaponBonuses(level, rank),
              [&](const Bonus& line) { out.i8(line.type).str(fmt::format("+{}", line.value)); });
}

void writeCard(Writer& out, Role& role, const Card& card, int exp) {
    out.i32(card.id).i8(role.state<Formation>().positionOf(card.id) >= 0).i8(card.rank).i32(card.level).i32(exp);
    writeInRecordOrder(out, attributesOf(role, card));
    out.i32(WeaponIdOffset + card.id).i8(card.weaponEquipped).i8(weaponUnlocked(role, card));
    out.i16(card.weaponLevel).i8(card.weaponRank);
    writeWeaponLines(out, card.weaponLevel, card.weaponRank);
    writeWeaponLines(out, card.weaponLevel + 1, card.weaponRank);
    out.i32(weaponLevelUpCost(card));
}

}  // namespace server
