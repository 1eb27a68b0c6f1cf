// The guild war's lobby and map. The war itself is model/War.h.
#include <algorithm>

#include "server/core/Feature.h"
#include "server/fight/Records.h"
#include "server/model/Mail.h"
#include "server/model/War.h"

namespace server {

namespace status {
enum { NoWar = 470, WarUnderWay = 471, NotAtWar = 472, StrongholdIsOurs = 474, StillResting = 479 };
}

namespace {

// Only the first number is written out and the rest count up from it, to Refresh at 738. A command
// added in the middle would renumber all those after it.
enum Command { Lobby = 730, Register, Enter, Attack, Reports, Replay, Ranking, Leave, Refresh };

// Paid for taking a stronghold, for each of its stars; one with 3 stars brings 6.
constexpr int HonourPerStar = 2;
constexpr int DefeatHonour = 1;

struct RankedWarrior {
    Role role;
    Warrior warrior;
};

// Builds a fresh list of copies on each call, so sorting leaves the war's own state alone.
// Warriors with equal points keep the order they have in the war's collection, because the sort is
// stable.
std::vector<RankedWarrior> rankedWarriors(World& world) {
    std::vector<RankedWarrior> ranked;
    for (const auto& [id, warrior] : world.state<War>().warriors) ranked.push_back({{world, id}, warrior});
    std::ranges::stable_sort(ranked, std::greater(), [](const RankedWarrior& entry) { return entry.warrior.points; });
    return ranked;
}

// Looking on does not make her one of the war's warriors.
Warrior warriorOf(const Role& role) {
    // Uses find, since operator[] would add an entry for a mere onlooker. The result is a copy and
    // doesn't follow later changes to the war.
    const auto& warriors = role.world().state<War>().warriors;
    const auto found = warriors.find(role.id());
    return found == warriors.end() ? Warrior() : found->second;
}

void writeRankings(Call& call) {
    const War& war = call.world.state<War>();
    call.out.list8(war.armies, [&](const Army& army) {
        call.out.i32(army.guildId).str(army.name);
        // The strongholds an army holds are counted from their owners at the time of writing, so
        // there is no separate total to keep in step.
        call.out.i8(std::ranges::count(war.strongholds, army.guildId, &Stronghold::guildId));
        call.out.i16(army.wins).i16(army.losses).i32(army.score);
    });
    call.out.list8(rankedWarriors(call.world), [&](const RankedWarrior& entry) {
        const Profile& profile = entry.role.profile();
        call.out.str(profile.name).i16(profile.level).i32(entry.warrior.wins).i32(entry.warrior.points);
    });
}

void writePoints(Call& call) {
    call.out.list8(rankedWarriors(call.world), [&](const RankedWarrior& entry) {
        call.out.str(entry.role.profile().name).i32(entry.warrior.points);
    });
}

// The part about the player herself, which ends both the enter and the refresh answers. The last
// number is the time left until the war ends, not a clock time.
void writeStanding(Call& call, const War& war, const Army& army) {
    const Warrior warrior = warriorOf(call.role);
    call.out.i8(war.rankOf(army)).i8(warrior.postId).i32(warrior.points).i16(warrior.restLeft());
    call.out.i8(warrior.defences).i32(static_cast<int>(war.endsAt - World::now()));
}

// During a war the list shows the guilds that are fighting, and otherwise the rivals that
// warRivals picks for the caller's guild. The rankings follow in both cases.
void lobby(Call& call) {
    const Guild* own = requireGuild(call.role);
    if (!own) return;
    const War& war = call.world.state<War>();
    std::vector<const Guild*> entrants;
    if (war.running) {
        for (const Army& army : war.armies) {
            // An army whose guild can't be found is left out of this list, though writeRankings
            // still shows it under the name kept in the army.
            if (const Guild* guild = findGuild(call.world, army.guildId)) entrants.push_back(guild);
        }
    } else {
        entrants = warRivals(call.world, own->id);
    }
    call.out.list8(entrants, [&](const Guild* guild) {
        call.out.str(guild->name).i16(guild->level).i32(guild->size()).i32(guild->capacity());
    });
    call.out.i8(war.running);
    writeRankings(call);
}

// Signing up is for the leader and the officers; a bot who leads does it whenever a member asks.
void signUp(Call& call) {
    const Guild* guild = requireGuild(call.role);
    if (!guild) return;
    const std::string* leaderId = leaderIdOf(*guild);
    // The null check comes first, so a guild without a known leader counts as not led by a bot and
    // needs an officer to sign up.
    const bool botLeads = leaderId && Role(call.world, *leaderId).profile().isBot;
    // The second requireGuild asks for the officer's position. It is skipped when a bot leads, so
    // there any member passes.
    if (!botLeads && !requireGuild(call.role, Position::Officer)) return;
    if (call.world.state<War>().running) return call.refuse(status::WarUnderWay);
    startWar(call.world, *guild);
}

// Sends the whole map, with icons, names and stars. Refresh leaves those out and repeats only
// owners, scores and points, so a new field that can change during the war belongs in both.
void enter(Call& call, War& war, Army& own) {
    call.out.list8(war.armies,
                   [&](const Army& army) { call.out.i32(army.guildId).i8(army.icon).str(army.name).i32(army.score); });
    call.out.list8(war.strongholds,
                   [&](const Stronghold& place) { call.out.i8(place.id).i8(place.stars).i32(place.guildId); });
    writePoints(call);
    call.out.i32(own.guildId);
    writeStanding(call, war, own);
}

void refresh(Call& call, War& war, Army& own) {
    call.out.list8(war.armies, [&](const Army& army) { call.out.i32(army.guildId).i32(army.score); });
    call.out.list8(war.strongholds, [&](const Stronghold& place) { call.out.i8(place.id).i32(place.guildId); });
    writePoints(call);
    writeStanding(call, war, own);
}

// The target must exist, belong to another army and find the attacker rested. All three checks
// come before assault, so a refused attack changes nothing in the war.
void attack(Call& call, War& war, Army& own) {
    const auto target = std::ranges::find(war.strongholds, call.in.GetInt(), &Stronghold::id);
    if (target == war.strongholds.end()) return call.refuse(status::BadRequest);
    if (target->guildId == own.guildId) return call.refuse(status::StrongholdIsOurs);
    if (warriorOf(call.role).restLeft() > 0) return call.refuse(status::StillResting);

    const Assault result = assault(call.role, *target);
    // Taking a stronghold with 2 stars pays 4 Honour, and a failed attack still pays 1.
    const int honour = result.taken ? target->stars * HonourPerStar : DefeatHonour;
    call.role.grant({Reward::Third, honour});
    call.role.did(Deed::GuildWarFight);

    // The second flag says whether a fight record follows. An assault can end without a fight, and
    // the client must then not try to read one.
    call.out.i8(result.taken).i8(result.fight.has_value());
    if (result.fight) writeBareRecord(call.out, *result.fight);
    // Read again after the assault, because warriorOf gives a copy and the answer must show the
    // points and rest as they are now.
    const Warrior warrior = warriorOf(call.role);
    call.out.i32(own.score).i32(0).i32(warrior.points).i32(result.points).i32(honour).i16(warrior.restLeft());
}

void ranking(Call& call, War& war, Army&) {
    const Warrior own = warriorOf(call.role);
    // Only those with strictly more points are ahead, so equals share a rank: with points of 50,
    // 30 and 30 the ranks are 1, 2 and 2. The order in rankedWarriors, by contrast, puts equals
    // one after another.
    const auto isAhead = [&](const auto& other) { return other.second.points > own.points; };
    writeRankings(call);
    call.out.i16(1 + std::ranges::count_if(war.warriors, isAhead)).i16(own.wins).i32(0).i32(own.points);
}

void reports(Call& call) {
    call.out.list32(call.role.state<WarReports>().list, [&](const WarReport& report) {
        // The id goes out first, and report.write continues on the same writer, which i32 hands
        // back.
        report.write(call.out.i32(report.id));
        call.out.i8(0).str(timeText(report.foughtAt, "%H:%M:%S"));
    });
}

void replay(Call& call) {
    const auto& list = call.role.state<WarReports>().list;
    // Looks only among the caller's own reports, so an id from someone else's list isn't found
    // there.
    const auto report = std::ranges::find(list, call.in.GetInt(), &WarReport::id);
    if (report == list.end()) return call.refuse(status::BadRequest);
    writeBareRecord(call.out, report->fight);
}

// Changes nothing in the war; it only sends the player's current coins and Honour.
void leave(Call& call) { call.out.i32(call.role.profile().coins).i32(call.role.profile().third); }

// For the requests of a role whose guild is fighting.
auto atWar(void (*handler)(Call&, War&, Army& own)) {
    // Wraps a handler so that it runs only for a member of a guild whose army is in a running war.
    // The handler can therefore use the war and its own army without checking them again.
    return [handler](Call& call) {
        const Guild* guild = requireGuild(call.role);
        if (!guild) return;
        War& war = call.world.state<War>();
        if (!war.running) return call.refuse(status::NoWar);
        // Null when the guild has no army in this war, which gets a different refusal from there
        // being no war at all.
        Army* own = war.armyOf(guild->id);
        own ? handler(call, war, *own) : call.refuse(status::NotAtWar);
    };
}

const Feature guildWar("guild war", [](Registry& on) {
    // The handlers registered without atWar must also answer when no war is running: the lobby and
    // signing up come before one, and reports and replays can be read after it.
    on.request(Lobby, lobby);
    on.request(Register, signUp);
    on.request(Enter, atWar(enter));
    on.request(Attack, atWar(attack));
    on.request(Reports, reports);
    on.request(Replay, replay);
    on.request(Ranking, atWar(ranking));
    on.request(Leave, leave);
    on.request(Refresh, atWar(refresh));
    on.tick(advanceWar);
    on.veteran([](Role& role) {
        if (const Guild* guild = guildOf(role)) inventLastWar(role.world(), *guild);
    });
});

}  // namespace

}  // namespace server
