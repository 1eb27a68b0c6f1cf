#pragma once

#include "guild/war/WarProtocol.h"

// What the map knows of the running war, and how replies and broadcasts change it.
struct WarState : WarSnapshot {
    GangTopData ownGuild;

    void enter(WarSnapshot snapshot);
    void refresh(const WarSnapshot& update);
    void rank(const WarRanking& ranking);
    // Gives whether the map has to be refreshed at once.
    bool hear(const WarBroadcast& broadcast);

private:
    GangTopData* findGuild(int id);
    void setOwner(StrongholdData& stronghold, int guildId);
    void countHoldings();
};

// The line that tells the player of a fight.
std::string clashText(const WarClash& clash);
