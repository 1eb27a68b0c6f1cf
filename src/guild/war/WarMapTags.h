/*
 * Names the numbers by which the map finds its widgets. Most must match the tags in the layout
 * files, so they cannot be renumbered here alone.
 */
#pragma once

namespace war_tag {
enum {
    Field = 4,
    GuildIcon = 8,
    GuildScore = 17,
    TimeLeft = 18,
    GuildRank = 19,
    Reports = 20,
    Ranking = 21,
    Leave = 22,
    GuildName = 23,
    Avatar = 28,
    Points = 46,
    Cooldown = 47,
    Defences = 48,
    PlayerName = 49,
    EventLine = 56,

    // A stronghold
    Ground = 64,
    Building = 66,
    Owner = 67,
    Stars = 69,
    OwnerIcon = 70,
    OwnerName = 71,
    // Set by setGuardMark on the effect that it adds, not by a layout.
    GuardMark = 156481,

    GuildPanel = 875421,
    HideGuilds = 872,
    GuildList = 875,
    // Lies in the map's root layout, whereas HideGuilds lies in the panel.
    ShowGuilds = 897,
    PlayerPanel = 65825,
    HidePlayers = 890,
    PlayerList = 893,
    ShowPlayers = 896,
    SideName = 894,
    SideValue = 895,

    ReportPanel = 6515,
    CloseReports = 265,
    ReportText = 268,
    ReportList = 270,
    Replay = 275,
    ReportTime = 734,

    RankingPanel = 85241,
    PlayersTab = 197,
    GuildsTab = 198,
    RankingList = 199,
    CloseRanking = 200,
    OwnRank = 207,
    OwnName = 208,
    OwnWins = 210,
    OwnPoints = 211,
};
}
