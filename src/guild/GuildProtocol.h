#pragma once

#include <string>
#include <vector>

class ReadBuffer;

// Who may apply to a guild. The last two come with a least value.
enum class JoinRule { None = 0, Anyone = 1, Nobody = 2, Level = 3, FightValue = 4 };
enum class GuildPosition { None = 0, Leader = 1, Officer = 2, Member = 3 };

// One guild of a list.
struct GangMakeInfo {
    int id = 0;
    std::string name;
    int level = 0;
    int icon = 0;
    int members = 0;
    int maxMembers = 0;
    JoinRule rule = JoinRule::None;
    int ruleValue = 0;
};

// A guild's member, or an applicant, who has no position.
struct memberData {
    std::string roleId;
    std::string name;
    int avatar = 0;  // A card id.
    int level = 0;
    int value = 0;  // The power of her formation.
    GuildPosition position = GuildPosition::None;
};

// One page of a long list.
template <class Entry>
struct ListPage {
    int totalPages = 0;
    std::vector<Entry> entries;
};

// The player's own guild.
struct GuildBody {
    std::string name;
    int level = 0;
    int icon = 0;
    int exp = 0;
    int nextLevelExp = 0;
    int memberCount = 0;
    int maxMembers = 0;
    GuildPosition ownPosition = GuildPosition::None;
    std::string notice;
    std::vector<memberData> members;
};

ListPage<GangMakeInfo> readGuildPage(ReadBuffer& body);
GuildBody readGuildBody(ReadBuffer& body);
ListPage<memberData> readApplicants(ReadBuffer& body);
// The role ids that a decision on applications has covered.
std::vector<std::string> readDecided(ReadBuffer& body);
std::vector<std::string> readGuildLog(ReadBuffer& body);
