/*
 * Holds the war between messages: enter() replaces everything, while refresh(), rank() and hear()
 * merge messages that carry only a part. The guilds' held counts and the ownGuild copy are
 * derived, so countHoldings must run after owners change. The map draws from the result.
 */
#include "guild/war/WarState.h"

#include <algorithm>

#include "data/Text.h"

namespace text_id {
enum { StrongholdFell = 195, HeldOff = 196, DefeatedGuard = 197, LostToGuard = 198 };
}

namespace {

constexpr int MostDefences = 9;

}  // namespace

void WarState::enter(WarSnapshot snapshot) {
    WarSnapshot::operator=(std::move(snapshot));
    // The guild list must be in place by now, as setOwner takes names and icons from it.
    for (StrongholdData& stronghold : strongholds) setOwner(stronghold, stronghold.ownerId);
    countHoldings();
}

void WarState::refresh(const WarSnapshot& update) {
    for (const GangTopData& entry : update.guilds) {
        if (GangTopData* guild = findGuild(entry.id)) guild->score = entry.score;
    }
    for (size_t i = 0; i < update.strongholds.size(); ++i) {
        const StrongholdData& entry = update.strongholds[i];
        // Tries the same index first, which avoids a search when the server keeps its order.
        // Unknown ids are passed over, and nothing is added or moved, since the grid's cells go by
        // index.
        const bool inPlace = i < strongholds.size() && strongholds[i].id == entry.id;
        const auto found =
            inPlace ? strongholds.begin() + i : std::ranges::find(strongholds, entry.id, &StrongholdData::id);
        if (found != strongholds.end()) setOwner(*found, entry.ownerId);
    }
    // These entries have only name and points; level and wins return with the next ranking.
    players = update.players;
    standing = update.standing;
    countHoldings();
}

void WarState::rank(const WarRanking& ranking) {
    for (const GangTopData& entry : ranking.guilds) {
        GangTopData* guild = findGuild(entry.id);
        if (!guild) continue;
        // The ranking's entry has neither of these, so they are saved across the assignment.
        const int icon = guild->icon, held = guild->held;
        *guild = entry;
        guild->icon = icon;
        guild->held = held;
    }
    players = ranking.players;
    standing.points = ranking.points;
}

bool WarState::hear(const WarBroadcast& broadcast) {
    const WarClash& clash = broadcast.clash;
    standing.points = broadcast.points;
    standing.cooldown = broadcast.cooldown;
    // Holding off an attacker raises 8 to 9, and once more brings 9 to 0, as does a lost defence.
    // The player's own attacks leave the row as it is.
    if (clash.isDefence())
        standing.defences = clash.attackerWon || standing.defences >= MostDefences ? 0 : standing.defences + 1;
    // Lost means that the attacker won while she defended (true == true) or failed while she
    // attacked (false == false).
    const bool playerLost = clash.attackerWon == clash.isDefence();
    return broadcast.resync || playerLost;
}

GangTopData* WarState::findGuild(int id) {
    const auto found = std::ranges::find(guilds, id, &GangTopData::id);
    // 0 stands for nobody and never finds a guild. The pointer leads into guilds and is good only
    // until that list is replaced.
    return id == 0 || found == guilds.end() ? nullptr : &*found;
}

void WarState::setOwner(StrongholdData& stronghold, int guildId) {
    stronghold.ownerId = guildId;
    if (const GangTopData* owner = findGuild(guildId)) {
        stronghold.ownerIcon = owner->icon;
        stronghold.ownerName = owner->name;
    }
}

void WarState::countHoldings() {
    // Three strongholds with owners 7, 0 and 7 give guild 7 a count of 2.
    for (GangTopData& guild : guilds) guild.held = std::ranges::count(strongholds, guild.id, &StrongholdData::ownerId);
    if (const GangTopData* own = findGuild(ownGuildId)) ownGuild = *own;
}

std::string clashText(const WarClash& clash) {
    // The texts take different arguments: the player's own attacks name the defender, defences the
    // attacker, and a fallen stronghold has no points.
    if (!clash.isDefence())
        return lang::format(clash.attackerWon ? text_id::DefeatedGuard : text_id::LostToGuard, clash.defender,
                            clash.points);
    return clash.attackerWon ? lang::format(text_id::StrongholdFell, clash.attacker)
                             : lang::format(text_id::HeldOff, clash.attacker, clash.points);
}
