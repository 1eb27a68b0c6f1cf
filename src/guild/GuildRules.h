/*
 * Decides from values already read whether a player may join a guild and what one member may do to
 * another, without keeping state or sending requests.
 */
#pragma once

#include "guild/GuildProtocol.h"

namespace guild {

// What stands between a player and a guild.
enum class Obstacle { None, Closed, Full, Level, FightValue };

inline Obstacle obstacleTo(const GangMakeInfo& guild, int level, int fightValue) {
    // None and numbers outside the enum count as closed, so an unknown rule does not open a guild.
    if (guild.rule < JoinRule::Anyone || guild.rule > JoinRule::FightValue || guild.rule == JoinRule::Nobody)
        return Obstacle::Closed;
    if (guild.members >= guild.maxMembers) return Obstacle::Full;
    if (guild.rule == JoinRule::Level && level < guild.ruleValue) return Obstacle::Level;
    if (guild.rule == JoinRule::FightValue && fightValue < guild.ruleValue) return Obstacle::FightValue;
    return Obstacle::None;
}

// What one member may do to another.
struct Rights {
    bool promote, demote, kick;
};

inline bool manages(GuildPosition own) { return own == GuildPosition::Leader || own == GuildPosition::Officer; }

inline Rights rightsOver(GuildPosition own, GuildPosition other) {
    const bool leads = own == GuildPosition::Leader;
    // A lower rank has the greater number: an officer (2) may kick a member (3), but neither the
    // leader (1) nor another officer.
    return {.promote = leads && other == GuildPosition::Member,
            .demote = leads && other == GuildPosition::Officer,
            .kick = manages(own) && other > own};
}

}  // namespace guild
