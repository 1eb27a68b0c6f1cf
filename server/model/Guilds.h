#pragma once

#include "server/model/Role.h"

namespace server {

namespace status {
enum { NotInGuild = 431, NoGuildRight = 432 };
}

// As on the wire: the lower, the more rights.
enum class Position { Leader = 1, Officer = 2, Member = 3 };

// Who may apply; as on the wire.
struct JoinRule {
    enum Type : int { Anyone = 1, Nobody = 2, Level = 3, FightValue = 4 };

    Type type = Anyone;
    int value = 0;

    void fields(Archive& a) { a(type, value); }
};

// A guild of players and bots. Members come and go through joinGuild and leaveGuild.
struct Guild {
    static constexpr int HighestLevel = 10;
    static constexpr int Icons = 70;

    int id = 0;
    std::string name;
    int icon = 0;
    int level = 1;
    int exp = 0;  // Within the level.
    std::string notice;
    JoinRule rule;
    std::map<std::string, Position> members;  // By role id.
    std::vector<std::string> applicantIds;
    std::vector<std::string> log;  // The latest first.

    int size() const { return static_cast<int>(members.size()); }
    int capacity() const { return 8 + 2 * level; }
    int nextLevelExp() const { return 500 * level; }
    void gainExp(int amount);
    // Adds a line to the log.
    void note(const std::string& line);

    void fields(Archive& a) { a(id, name, icon, level, exp, notice, rule, members, applicantIds, log); }
};

// All guilds of the world. An id is never used twice.
struct Guilds {
    static constexpr const char* Key = "guilds";

    std::map<int, Guild> byId;
    int lastId = 0;

    Guild& add(const std::string& name, int icon);
    void fields(Archive& a) { a(byId, lastId); }
};

// Null for none.
Guild* findGuild(World& world, int guildId);
Guild* guildOf(const Role& role);
// The role's guild; refuses the request and gives null unless she holds at least that position in one.
Guild* requireGuild(const Role& role, Position least = Position::Member);

std::vector<Role> membersOf(World& world, const Guild& guild);
// Null when it has no members.
const std::string* leaderIdOf(const Guild& guild);

// Also withdraws her applications.
void joinGuild(const Role& role, Guild& guild, Position position = Position::Member);
void leaveGuild(const Role& role);

// Gathers most of a new world's bots in guilds; the others are free to apply.
void addBotGuilds(World& world);
// Makes her the leader of the first of them.
void leadBotGuild(const Role& role);

}  // namespace server
