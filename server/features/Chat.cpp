// The world and guild channels, where a bot answers every line; the ranking, and a look at a player's formation.
#include "server/model/Roster.h"
#include "server/model/Talk.h"
#include "server/model/Team.h"

namespace server {

namespace status {
// Passes chat lines to the players of a channel, ranks roles by the strength of their teams, and
// shows one role's team to another. A line goes to a list of listeners that is fixed first; the
// bot that answers is picked from the same list, so a guild line is answered from within the
// guild. The ranking and the formation view both work from teamOf and store nothing.
enum { NoGuildChannel = 516 };
}

namespace {

enum Command { ListRanking = 50, SayLine = 381, ShowFormation = 519 };
enum Channel { WorldChannel = 1, GuildChannel = 4 };

void sayLine(Call& call) {
    const int channel = call.in.GetChar();
    const std::string words = readWords(call);
    const int guildId = call.role.profile().guildId;
    if (channel != WorldChannel && channel != GuildChannel) return call.refuse(status::BadRequest);
    // Guild 0 means no guild; let through, it would match all the other roles without one.
    if (channel == GuildChannel && guildId == 0) return call.refuse(status::NoGuildChannel);

    std::vector<Role> listeners = allRoles(call.world);
    std::erase_if(listeners,
                  [&](const Role& role) { return channel == GuildChannel && role.profile().guildId != guildId; });
    // Builds the message once and queues it for the listeners who are online, the speaker
    // included, to follow the reply.
    const auto say = [&](const Role& speaker, const std::string& line) {
        const Profile& her = speaker.profile();
        Writer body;
        body.i8(channel).str(speaker.id()).i32(her.avatar).i32(her.vip).str(her.name).str(line).str(lineTime());
        for (const Role& listener : listeners) {
            if (listener.isOnline()) listener.push(push::ChatLine, body, PendingPush::AfterReply);
        }
    };
    say(call.role, words);
    std::vector<Role> talkers;
    std::ranges::copy_if(listeners, std::back_inserter(talkers), [](const Role& role) { return role.profile().isBot; });
    if (!talkers.empty()) say(call.world.pick(talkers), botAnswer(call.world));
    call.role.did(Deed::Chat);
}

void listRanking(Call& call) {
    constexpr size_t Places = 50;
    std::vector<std::pair<int, Role>> ranked;
    for (Role& role : allRoles(call.world)) ranked.emplace_back(teamOf(role).fightValue(), role);
    // Fight values are worked out once, before the sort. Only they are compared, and equal ones
    // keep the order that allRoles gave.
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });
    // The minimum matters while there are fewer than 50 roles, since a span must not be cut longer
    // than it is.
    call.out.list16(std::span(ranked).first(std::min(Places, ranked.size())), [&](const auto& entry) {
        const Profile& her = entry.second.profile();
        call.out.str(entry.second.id()).i16(her.level).str(her.name).i32(entry.first);
    });
}

void showFormation(Call& call) {
    auto other = findRole(call.world, call.in.GetString());
    if (!other) return call.refuse(status::BadRequest);
    const Team team = teamOf(*other);
    call.out.i32(team.fightValue()).i8(unlockedPositions(*other)).i8(static_cast<int>(team.members.size()));
    call.out.list16(team.members, [&](const Member& member) { call.out.i32(member.cardId).i8(member.station); });
    // The flag tells the client whether the pet's fields follow; after a 0 the reply ends here.
    call.out.i16(team.pet.id != 0);
    if (team.pet.id != 0) call.out.i32(team.pet.id).i8(true).i16(team.pet.stage);
}

const Feature chat("chat", [](Registry& on) {
    on.request(SayLine, sayLine);
    on.request(ListRanking, listRanking);
    on.request(ShowFormation, showFormation);
});

}  // namespace

}  // namespace server
