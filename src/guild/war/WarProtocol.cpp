/*
 * Decodes the bodies of the war's messages. Each reader takes its fields in the order in which
 * they were sent and moves the buffer on, so the order of the reads is the format itself. Braced
 * initialisers evaluate from left to right, which the code relies on throughout. A short body is
 * not reported here; setEnterData, for one, asks the buffer afterwards whether it failed.
 */
#include "guild/war/WarProtocol.h"

namespace {

// The count is a GetChar in front of the entries; only the reports are counted by a GetInt.
auto readShortList(ReadBuffer& in, auto readEntry) { return readList(in, in.GetChar(), readEntry); }

GangMakeInfo readEntrant(ReadBuffer& in) {
    return {.name = in.GetString(), .level = in.GetShort(), .members = in.GetInt(), .maxMembers = in.GetInt()};
}

// Brings neither icon nor held, which stay 0; WarState::rank therefore keeps its own.
GangTopData readRankedGuild(ReadBuffer& in) {
    return {.id = in.GetInt(),
            .name = in.GetString(),
            .strongholds = in.GetChar(),
            .wins = in.GetShort(),
            .losses = in.GetShort(),
            .score = in.GetInt()};
}

GangTopData readFightingGuild(ReadBuffer& in) {
    // The icon is sent before the name but declared after it. Designated initialisers must follow
    // the declaration, so the name is read in a separate step.
    GangTopData guild{.id = in.GetInt(), .icon = in.GetChar()};
    guild.name = in.GetString();
    guild.score = in.GetInt();
    return guild;
}

GangTopData readGuildScore(ReadBuffer& in) { return {.id = in.GetInt(), .score = in.GetInt()}; }

PersonTopData readRankedPlayer(ReadBuffer& in) { return {in.GetString(), in.GetShort(), in.GetInt(), in.GetInt()}; }

PersonTopData readPlayerPoints(ReadBuffer& in) { return {.name = in.GetString(), .points = in.GetInt()}; }

// The owner's name and icon are not sent; WarState::setOwner fills them in from the guild list.
StrongholdData readStronghold(ReadBuffer& in) {
    return {.id = in.GetChar(), .type = in.GetChar(), .ownerId = in.GetInt()};
}

StrongholdData readStrongholdOwner(ReadBuffer& in) { return {.id = in.GetChar(), .ownerId = in.GetInt()}; }

WarStanding readStanding(ReadBuffer& in) {
    // Filled by position: rank, marked stronghold, points, cooldown, defences, seconds left.
    // Reordering the members of WarStanding would put values in the wrong places without an error.
    return {in.GetChar(), in.GetChar(), in.GetInt(), in.GetShort(), in.GetChar(), in.GetInt()};
}

WarClash readClash(ReadBuffer& in) { return {in.GetBool(), in.GetChar(), in.GetString(), in.GetString(), in.GetInt()}; }

ReportData readReport(ReadBuffer& in) { return {in.GetInt(), readClash(in), in.GetBool(), in.GetString()}; }

}  // namespace

WarLobby readWarLobby(ReadBuffer& in) {
    return {readShortList(in, readEntrant), in.GetBool(), readShortList(in, readRankedGuild),
            readShortList(in, readRankedPlayer)};
}

WarSnapshot readWarState(ReadBuffer& in) {
    return {readShortList(in, readFightingGuild), readShortList(in, readStronghold),
            readShortList(in, readPlayerPoints), in.GetInt(), readStanding(in)};
}

WarSnapshot readWarRefresh(ReadBuffer& in) {
    // ownGuildId is not part of a refresh and stays 0 here, so it must not be copied over the
    // known one.
    return {.guilds = readShortList(in, readGuildScore),
            .strongholds = readShortList(in, readStrongholdOwner),
            .players = readShortList(in, readPlayerPoints),
            .standing = readStanding(in)};
}

WarAttack readWarAttack(ReadBuffer& in) {
    WarAttack attack{.taken = in.GetBool()};
    // The record is in the body only when this flag is set; the numbers follow directly otherwise.
    if (in.GetBool()) attack.fight = readFightRecord(in, FightTypeFrom::GuildWar);
    attack.ownScore = in.GetInt();
    // Steps over a value that WarAttack does not keep. Without it, points and all that follows
    // would be read four bytes too early.
    in.Skip(sizeof(int32_t));
    attack.points = in.GetInt();
    attack.pointsGained = in.GetInt();
    attack.honourGained = in.GetInt();
    attack.cooldown = in.GetShort();
    return attack;
}

std::vector<ReportData> readWarReports(ReadBuffer& in) { return readList(in, in.GetInt(), readReport); }

WarRanking readWarRanking(ReadBuffer& in) {
    WarRanking ranking{readShortList(in, readRankedGuild), readShortList(in, readRankedPlayer), in.GetShort(),
                       in.GetShort()};
    // As in readWarAttack, an unused value stands before the points.
    in.Skip(sizeof(int32_t));
    ranking.points = in.GetInt();
    return ranking;
}

WarBroadcast readWarBroadcast(ReadBuffer& in) { return {readClash(in), in.GetInt(), in.GetShort(), in.GetBool()}; }

WarPurse readWarPurse(ReadBuffer& in) { return {in.GetInt(), in.GetInt()}; }
