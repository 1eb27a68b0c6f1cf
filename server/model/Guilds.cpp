/*
 * Keeps the world's guilds: their levels and logs, who belongs to them, and the bot guilds of a
 * new world. Membership is stored twice, as the member list in the guild and as guildId in the
 * role's profile, and joinGuild and leaveGuild change both together. guildOf goes from the profile
 * to the guild, while requireGuild also checks the member list and the position. addBotGuilds
 * fills an unused table through the same joinGuild, and leadBotGuild can then hand the first guild
 * to a role.
 */
#include "server/model/Guilds.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/model/Mail.h"
#include "server/model/Roster.h"

namespace server {

namespace {

constexpr size_t LogLines = 50;
// Guilds::add raises lastId from 0 before using it, so the first guild gets 1.
constexpr int FirstGuildId = 1;

struct BotGuild {
    const char* name;
    int icon, level, size;
    JoinRule rule;
    const char* notice;
};

constexpr BotGuild BotGuilds[] = {
    {"Dawn Wardens", 0, 4, 8, {}, "Strike the boss every day, and be ready when the war begins!"},
    {"Silver Wolves", 1, 6, 5, {JoinRule::Level, 45}, "The pack hunts together."},
    {"Sky Talons", 2, 5, 5, {}, "Newcomers are welcome. Say hello in the guild chat!"},
    {"Ember Court", 3, 5, 4, {JoinRule::FightValue, 60'000}, "Only the fiercest flames."},
    {"Thorned Rose", 4, 4, 4, {JoinRule::Nobody}, "We are not recruiting at present."},
    {"Moonlit Grove", 5, 3, 4, {}, "A quiet place for travellers."},
    {"Sunspire", 6, 3, 3, {JoinRule::Level, 20}, "Rise with the sun."},
    {"Iron Bastion", 7, 3, 3, {JoinRule::FightValue, 3000}, "No wall has ever fallen on our watch."},
    {"Night Owls", 12, 2, 3, {}, "We fight after dark."},
    {"Tide Callers", 23, 2, 3, {}, "Go with the flow."},
    {"Storm Riders", 38, 1, 2, {}, "Small, but loud."},
    {"Star Seekers", 45, 1, 2, {}, "Every legend starts somewhere."},
};

}  // namespace

void Guild::gainExp(int amount) {
    // Each pass takes off the cost of the level being left, and only then is the level raised,
    // within the call that logs it. 1600 exp at level 1 pay 500 and 1000 and leave 100 at level 3.
    for (exp += amount; level < HighestLevel && exp >= nextLevelExp();) {
        exp -= nextLevelExp();
        note(fmt::format("The guild reached level {}.", ++level));
    }
    // Matters at the highest level, where the loop stops and what exceeds 5000 is dropped.
    exp = std::min(exp, nextLevelExp());
}

void Guild::note(const std::string& line) {
    log.insert(log.begin(), fmt::format("{}   {}", timeText(World::now(), "%d %b %H:%M"), line));
    log.resize(std::min(log.size(), LogLines));
}

Guild& Guilds::add(const std::string& name, int icon) {
    ++lastId;
    return byId[lastId] = {.id = lastId, .name = name, .icon = icon};
}

Guild* findGuild(World& world, int guildId) {
    auto& guilds = world.state<Guilds>().byId;
    const auto found = guilds.find(guildId);
    return found == guilds.end() ? nullptr : &found->second;
}

Guild* guildOf(const Role& role) { return findGuild(role.world(), role.profile().guildId); }

Guild* requireGuild(const Role& role, Position least) {
    Guild* guild = guildOf(role);
    const bool isMember = guild && guild->members.contains(role.id());
    if (isMember && guild->members.at(role.id()) <= least) return guild;
    role.world().refuse(isMember ? status::NoGuildRight : status::NotInGuild);
    return nullptr;
}

std::vector<Role> membersOf(World& world, const Guild& guild) {
    std::vector<Role> roles;
    for (const auto& [id, position] : guild.members) roles.emplace_back(world, id);
    return roles;
}

const std::string* leaderIdOf(const Guild& guild) {
    for (const auto& [id, position] : guild.members)
        if (position == Position::Leader) return &id;
    return nullptr;
}

void joinGuild(const Role& role, Guild& guild, Position position) {
    // Comes first because it erases the old entry and sets guildId to 0, which would undo the
    // lines below.
    leaveGuild(role);
    for (auto& [id, any] : role.world().state<Guilds>().byId) std::erase(any.applicantIds, role.id());
    guild.members[role.id()] = position;
    guild.note(role.profile().name + " joined the guild.");
    role.profile().guildId = guild.id;
}

void leaveGuild(const Role& role) {
    if (Guild* guild = guildOf(role)) guild->members.erase(role.id());
    role.profile().guildId = 0;
}

void addBotGuilds(World& world) {
    Guilds& guilds = world.state<Guilds>();
    if (guilds.lastId != 0) return;
    std::vector<Role> free = bots(world);
    std::ranges::shuffle(free, std::mt19937());

    for (const BotGuild& plan : BotGuilds) {
        Guild& guild = guilds.add(plan.name, plan.icon);
        guild.level = plan.level;
        guild.exp = guild.nextLevelExp() * 2 / 5;
        guild.rule = plan.rule;
        guild.notice = plan.notice;

        // Takes the last bots of the shuffled list, so that none lands in two guilds. The plans
        // need 46 bots in all.
        std::vector<Role> recruits(free.end() - plan.size, free.end());
        free.erase(free.end() - plan.size, free.end());
        // The highest level comes first, so joining in this order makes the first bot leader (1),
        // the second officer (2) and the rest members (3).
        std::ranges::stable_sort(recruits, std::greater(), [](const Role& bot) { return bot.profile().level; });
        for (const Role& bot : recruits)
            joinGuild(bot, guild, Position(std::min(guild.size() + 1, static_cast<int>(Position::Member))));
    }
}

void leadBotGuild(const Role& role) {
    Guild* guild = findGuild(role.world(), FirstGuildId);
    if (!guild) return;
    // The old leader steps down before the role joins, so the guild keeps a single leader.
    if (const std::string* leaderId = leaderIdOf(*guild)) guild->members[*leaderId] = Position::Officer;
    joinGuild(role, *guild, Position::Leader);
}

}  // namespace server
