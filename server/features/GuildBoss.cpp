// The guild bosses: a chain that returns every day, and that a guild's bots have a go at first.
#include <fmt/format.h>

#include <algorithm>

#include "data/sheets/StageRows.h"
#include "server/core/Feature.h"
#include "server/fight/Records.h"
#include "server/model/Guilds.h"
#include "server/model/Mail.h"

namespace server {

namespace status {
enum { NobodyPlaced = 442, HeroineSpent = 443, BossBeaten = 444 };
}

namespace {

enum Command { ShowChain = 719, FightBoss = 720, ShowCards = 727, ArrangeCards = 728 };
enum BossState { Fightable = 0, Beaten = 1, NotAppeared = 2 };

constexpr int Rounds = 5;
constexpr int BossStation = 1;
constexpr int HealthFactor = 30, AttackFactor = 2;
// The last bosses of the chain, which chainOf keeps the bots from striking.
constexpr int BossesLeftToPlayers = 3;
constexpr int RewardedPlaces = 3;
constexpr int GuildExpPerHeroine = 10;

struct Boss {
    // What is left after all fights so far; 0 means beaten.
    int hp = 0;
    // Sums over all the fights of a role against this boss, by role id.
    std::map<std::string, int> damageByRole;

    void fields(Archive& a) { a(hp, damageByRole); }
    // Brings loaded values back into the range the rest relies on: a negative hp becomes 0 and so
    // counts as beaten, and damage cannot be below zero.
    void checkLoaded() {
        hp = std::max(hp, 0);
        Archive::clampValues(damageByRole, 0, std::numeric_limits<int>::max());
    }
};

// One guild's bosses of one day, in the order of their rows.
struct Chain {
    // The day the chain was built for. chainOf rebuilds it when this is no longer today.
    int day = 0;
    std::vector<Boss> bosses;

    int size() const { return static_cast<int>(bosses.size()); }
    // The size when all are beaten.
    int current() const {
        // Bosses fall in order, since strike hits only the current one, so the first with health
        // left is the one to fight.
        return static_cast<int>(std::ranges::find_if(bosses, [](const Boss& boss) { return boss.hp > 0; }) -
                                bosses.begin());
    }
    void fields(Archive& a) { a(day, bosses); }
};

struct Chains {
    static constexpr const char* Key = "guild bosses";

    std::map<int, Chain> byGuild;

    void fields(Archive& a) { a(byGuild); }
};

// The heroines who have fought a boss.
struct SpentCards {
    static constexpr const char* Key = "boss fighters";

    std::set<int> ids;

    void fields(Archive& a) { a(ids); }
};

// The index must have a row, as the result is dereferenced unchecked. chainOf adds a boss only for
// an index that has one.
const dic_data_classboss& rowOf(World& world, int index) { return *world.row<dic_data_classboss>(index); }

Team bossTeam(World& world, int index) {
    // The third argument grows with the index: 12 for the first boss, 20 for the second, 28 for
    // the third.
    Team team = enemyTeam(world, {rowOf(world, index).cardId}, 12 + 8 * index, index);
    Member& boss = team.members.front();
    // A fixed station, because strike hands the remaining health to the fight by station.
    boss.station = BossStation;
    boss.attributes[Health] *= HealthFactor;
    boss.attributes[Attack] *= AttackFactor;
    return team;
}

// Taken from the team that really fights, factor included, so a new boss starts with exactly the
// health that the fight gives it.
int maxHpOf(World& world, int index) { return bossTeam(world, index).members.front().attributes[Health]; }

struct Place {
    Role role;
    int damage;
    // 0 when the boss's row has no reward for this place.
    int rewardId;
};

std::vector<Place> placesOf(World& world, const Chain& chain, int index) {
    std::vector<Place> places;
    for (const auto& [id, damage] : chain.bosses[index].damageByRole) places.push_back({Role(world, id), damage});
    // Equal damage keeps the order of the map, which is by role id.
    std::ranges::stable_sort(places, std::greater(), &Place::damage);
    std::vector<int> rewardIds = sheet::numbers(rowOf(world, index).rewardIds);
    // Makes the list exactly as long as the places, filling up with 0, so that the loop below can
    // index it even when the row names fewer rewards.
    rewardIds.resize(RewardedPlaces);
    if (places.size() > RewardedPlaces) places.erase(places.begin() + RewardedPlaces, places.end());
    for (size_t i = 0; i < places.size(); ++i) places[i].rewardId = rewardIds[i];
    return places;
}

void shareSpoils(const Role& victor, const Chain& chain, int index) {
    World& world = victor.world();
    const auto* card = world.row<dic_data_soldier>(rowOf(world, index).cardId);
    const std::string name = card ? card->name : "boss";
    guildOf(victor)->note(fmt::format("{} brought down the {}.", victor.profile().name, name));
    for (const Place& place : placesOf(world, chain, index)) {
        // A bot keeps its place and its reward goes to nobody: with a bot first and a player
        // second, the player still gets the second reward.
        if (place.role.profile().isBot || place.rewardId == 0) continue;
        sendMail(place.role, {Mail::Parcel,
                              fmt::format("The {} has fallen", name),
                              "Your share of the spoils",
                              fmt::format("You dealt it {} damage. Here is your share of the spoils.", place.damage),
                              {Reward::item(place.rewardId)}});
    }
}

// One fight against the current boss, whose wounds last.
Fight strike(const Role& role, const Team& team, Chain& chain) {
    // Needs a boss that is still standing, as the index is used unchecked. Both callers compare
    // current() with the size first.
    const int index = chain.current();
    Boss& boss = chain.bosses[index];
    // bossTeam comes at full health, so the remaining health is passed along. A boss left at
    // 60,000 by one fight starts the next with 60,000.
    const Fight fight = simulate(role.world(), team, bossTeam(role.world(), index),
                                 {.rounds = Rounds, .secondHp = {{BossStation, boss.hp}}});
    boss.hp = fight.second.entrants.front().endHp;
    // A role's first hit creates her entry at 0. The saturating sum then stops at the top instead
    // of overflowing into a negative figure.
    int& damage = boss.damageByRole[role.id()];
    damage = saturatingAdd(damage, fight.first.damageDealt());
    // Comes after the damage is added, so that the final blow counts towards the places.
    if (boss.hp <= 0) shareSpoils(role, chain, index);
    return fight;
}

Chain& chainOf(World& world, const Guild& guild) {
    Chain& chain = world.state<Chains>().byGuild[guild.id];
    // The chain is built by the first request of the day that needs it, whether to look or to
    // fight; later ones get it as it stands.
    if (chain.day == World::today()) return chain;
    chain = {World::today()};
    while (world.row<dic_data_classboss>(chain.size())) chain.bosses.push_back({maxHpOf(world, chain.size())});
    // Every bot strikes at most once a day. In a chain of 10 they stop as soon as current()
    // reaches 7, which leaves bosses 7, 8 and 9 untouched. With three bosses or fewer they do not
    // strike at all.
    for (Role& member : membersOf(world, guild))
        if (member.profile().isBot && chain.current() < chain.size() - BossesLeftToPlayers)
            strike(member, teamOf(member), chain);
    return chain;
}

void showChain(Call& call) {
    const Guild* guild = requireGuild(call.role);
    if (!guild) return;
    const Chain& chain = chainOf(call.world, *guild);
    call.out.list8(std::views::iota(0, chain.size()), [&](int index) {
        const BossState state = index < chain.current() ? Beaten : index == chain.current() ? Fightable : NotAppeared;
        call.out.i32(index).i8(state).i32(maxHpOf(call.world, index)).i32(chain.bosses[index].hp);
        // Leaves the lambda for this boss only. The client must go by the state, because a boss
        // that has not appeared has no list of places after its health.
        if (state == NotAppeared) return;
        call.out.list8(placesOf(call.world, chain, index), [&](const Place& place) {
            call.out.str(place.role.profile().name).i32(place.damage).i32(place.rewardId);
        });
    });
}

// With a formation, each card and pet is followed by its place in it.
void writeCards(Call& call, const Formation* formation) {
    call.out.list16(call.role.state<Cards>().owned | std::views::keys, [&](int id) {
        call.out.i32(id).i8(call.role.daily<SpentCards>().ids.contains(id));
        if (formation) call.out.i8(formation->positionOf(id));
    });
    call.out.list16(call.role.state<Pets>().owned | std::views::values, [&](const Pet& pet) {
        call.out.i32(pet.id);
        if (formation) call.out.i8(pet.id == formation->petId);
        call.out.i16(pet.stage).i16(pet.level);
    });
}

void arrangeCards(Call& call) {
    // Leaves out the heroines spent today. The formation is only a proposal: it is sent but not
    // stored, and readTeam reads the player's own choice.
    const Formation formation{strongestCards(call.role, CardPositions, call.role.daily<SpentCards>().ids),
                              strongestPet(call.role)};
    // An empty position holds 0, so the second number is how many positions are filled.
    call.out.i8(CardPositions).i8(CardPositions - std::ranges::count(formation.cards, 0));
    writeCards(call, &formation);
}

// Reads a formation and spends its heroines.
Team readTeam(Call& call) {
    Formation formation;
    for (int& id : formation.cards) id = call.in.GetInt();
    formation.petId = call.in.GetInt();
    const Team team = teamOf(call.role, formation);
    if (team.members.empty()) call.refuse(status::NobodyPlaced);
    if (team.pet.id != 0 && team.pet.stage < Pet::FirstFightingStage) call.refuse(status::PetTooYoung);
    // insert reports false for a heroine who is already in the set, so one step both tests and
    // spends her. A refusal does not end the loop, which is why fightBoss has to ask refused()
    // afterwards.
    for (const Member& member : team.members)
        if (!call.role.daily<SpentCards>().ids.insert(member.cardId).second) call.refuse(status::HeroineSpent);
    return team;
}

void fightBoss(Call& call) {
    const int index = call.in.GetInt();
    Guild* guild = requireGuild(call.role);
    const Team team = readTeam(call);
    if (call.world.refused()) return;
    Chain& chain = chainOf(call.world, *guild);
    // Another member may have beaten this boss since the client loaded the chain. When all are
    // beaten, current() equals the size, and the second test catches a client that sends just that
    // index.
    if (index != chain.current() || index == chain.size()) return call.refuse(status::BossBeaten);

    const Fight fight = strike(call.role, team, chain);
    // By the heroine, so that sending them in one at a time earns no more.
    const int heroines = static_cast<int>(team.members.size());
    // Three heroines dealing 12,000 damage to boss 2 earn 500 * 3 + 12,000 / 10 = 2,700 coins and
    // (10 + 2 * 2) * 3 = 42 of the third currency. sideFigure is her total against this boss, this
    // fight included. It uses the index read before the strike, since current() may have moved on.
    const GuildBossPrize prize{.damage = fight.first.damageDealt(),
                               .sideFigure = chain.bosses[index].damageByRole[call.role.id()],
                               .coins = 500 * heroines + fight.first.damageDealt() / 10,
                               .third = (10 + 2 * index) * heroines};
    call.role.grant({{Reward::Coins, prize.coins}, {Reward::Third, prize.third}});
    call.role.did(Deed::GuildBossFight);
    guild->gainExp(GuildExpPerHeroine * heroines);
    writeGuildBossRecord(call.out.i32(index), fight, prize);
}

const Feature bosses("guild boss", [](Registry& on) {
    on.request(ShowChain, showChain);
    on.request(ShowCards, [](Call& call) { writeCards(call, nullptr); });
    on.request(ArrangeCards, arrangeCards);
    on.request(FightBoss, fightBoss);
});

}  // namespace
}  // namespace server
