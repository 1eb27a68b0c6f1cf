/*
 * Writes fights in the layouts that the game modes expect. Most records begin with both teams and
 * the events, followed by a result byte, and then add what their mode shows. The order and width
 * of the fields are the format itself, so a field that is moved, dropped or widened shifts all
 * that follows it. Nothing is granted or changed here.
 */
#include "server/fight/Records.h"

#include "data/sheets/ItemRows.h"

namespace server {

namespace {

enum AwardType { WeaponAward = 1, GoodsAward, CoinsAward, SoulAward };
// A loss is 2 here, not 0. Some records also carry won() as a plain 1 or 0, so the two must not be
// mixed up.
enum ResultByte { Won = 1, Lost = 2 };

// Only story records go without the starting HP.
void writeSide(Writer& out, const Side& side, bool withStartHp) {
    out.list8(side.entrants, [&](const Entrant& entrant) {
        out.i8(entrant.station).i32(entrant.cardId).i32(entrant.maxHp);
        if (withStartHp) out.i32(entrant.startHp);
        out.i32(entrant.cardId).i16(entrant.level);
    });
    out.i32(side.petFighterId);
}

void writeTeamsAndEvents(Writer& out, const Fight& fight, bool withStartHp = true) {
    writeSide(out, fight.first, withStartHp);
    writeSide(out, fight.second, withStartHp);
    out.list16(fight.events, [&](const FightEvent& event) {
        out.i16(event.order).i8(event.code).i8(event.firstTeam).i8(event.station).i8(event.targets);
        out.i32(event.value).i32(event.argument);
    });
}

void writeResultByte(Writer& out, const Fight& fight) { out.i8(fight.won() ? Won : Lost); }

void writeDamage(Writer& out, const Side& side) {
    out.list8(side.entrants, [&](const Entrant& entrant) { out.i32(entrant.cardId).i32(entrant.damageDealt); });
}

// The second team comes first here, as the side that held out.
void writeLoseTail(Writer& out, const Fight& fight) {
    writeDamage(out, fight.second);
    writeDamage(out, fight.first);
}

void writeExp(Writer& out, const ExpGain& exp, const Side& side) {
    out.i32(exp.player).i32(exp.eachCard);
    out.list8(side.entrants,
              [&](const Entrant& entrant) { out.i32(entrant.cardId).i16(entrant.level).i32(entrant.damageDealt); });
}

}  // namespace

int awardType(const Reward& reward) {
    // Each kind other than an item counts as coins, so the id is looked at for items only.
    if (reward.kind != Reward::Item) return CoinsAward;
    return isWeaponId(reward.id) ? WeaponAward : isSoulId(reward.id) ? SoulAward : GoodsAward;
}

void writeStageRecord(Writer& out, const std::vector<Fight>& waves, const StagePrize& prize) {
    // At least one wave is needed. Waves stop at the first loss, so the last one decides the
    // stage.
    const bool won = waves.back().won();
    size_t index = 0;
    out.i8(won).list8(waves, [&](const Fight& wave) {
        // The index still counts from 0 here and is raised just below, so the first wave takes
        // drops[0] and is written as number 1. Waves beyond the end of the drops get an empty
        // list.
        const std::vector<Drop> drops = index < prize.drops.size() ? prize.drops[index] : std::vector<Drop>{};
        out.i32(++index);
        writeTeamsAndEvents(out, wave);
        out.i8(wave.won()).list16(drops, [&](const Drop& drop) {
            out.i32(drop.carrierId).i8(awardType(drop.reward)).i32(drop.reward.id).i32(drop.reward.count);
        });
    });
    if (!won) return writeLoseTail(out, waves.back());
    writeExp(out, prize.exp, waves.front().first);  // Those who fell on the way share in it.
    out.i8(prize.coinsDoubled).i8(prize.stars);
}

void writeArenaRecord(Writer& out, const Fight& fight, int points, const std::vector<Reward>& awards) {
    writeBareRecord(out, fight);
    // The outcome is written a second time, now as 1 or 0, after the 1 or 2 of the bare record.
    out.i8(fight.won()).i32(points).list8(awards, [&](const Reward& award) { out.i32(award.id).i32(award.count); });
    if (!fight.won()) writeLoseTail(out, fight);
}

void writeBareRecord(Writer& out, const Fight& fight) {
    writeTeamsAndEvents(out, fight);
    writeResultByte(out, fight);
}

void writeStoryRecord(Writer& out, const Fight& fight) {
    writeTeamsAndEvents(out, fight, false);
    writeResultByte(out, fight);
}

void writeExplorationRecord(Writer& out, const Fight& fight, const ExplorationPrize& prize) {
    writeBareRecord(out, fight);
    if (!fight.won()) return writeLoseTail(out, fight);
    // A won record has the prize where a lost one has the damage lists, so a reader must know the
    // result byte before it goes on.
    writeExp(out, prize.exp, fight.first);
    out.i32(prize.favourId).i32(prize.petId);
    // Kind 1 is goods or a soul, any other a weapon.
    out.list8(prize.items,
              [&](const Reward& item) { out.i8(isWeaponId(item.id) ? 2 : 1).i32(item.id).i32(item.count); });
    out.i32(prize.coins);
}

void writeGuildBossRecord(Writer& out, const Fight& fight, const GuildBossPrize& prize) {
    writeBareRecord(out, fight);
    // The order differs from that of the struct: the coins stand between the damage and its side
    // figure.
    out.i32(0).i32(prize.damage).i32(prize.coins).i32(prize.sideFigure).i32(prize.third);
    writeDamage(out, fight.first);
}

void writeTreasureRecord(Writer& out, const Fight& fight, int weaponId) {
    writeBareRecord(out, fight);
    // The id comes before the damage lists and is there in both cases, so its place does not
    // depend on the outcome.
    out.i32(weaponId);
    if (!fight.won()) writeLoseTail(out, fight);
}

void writeTowerRecord(Writer& out, const Fight& fight) {
    writeBareRecord(out, fight);
    out.i8(fight.won());
}

}  // namespace server
