// The race: wins earn score and take some from the loser, who may have her revenge.
#include <utility>

#include "data/sheets/PlayerRows.h"
#include "server/fight/Records.h"
#include "server/model/Arena.h"
#include "server/model/Roster.h"

namespace server {

namespace status {
// Runs a contest for score between roles, bots included. A fight goes through race, which
// simulates it and, on a win, moves score and grudges in the Racer state of both sides. Players
// start fights with challenge, and bots start them in sufferRaids on the first listing of a
// RaceDay. League, place and ranking are not stored but worked out from scoreOf whenever they are
// asked for.
enum { NoSuchRacer = 164 };
}

namespace {

enum Command { List = 420, Challenge = 421, RevengeList = 422, Ranking = 424 };

// The rules in roul.plist tell the player these figures.
constexpr int EnergyCost = 10;
constexpr int WinScore = 20;
constexpr int RevengeScore = 30;
constexpr int DefeatScore = 10;
constexpr int ScorePerLeague = 500;
constexpr std::array Leagues{"Bronze league", "Silver league", "Gold league"};
constexpr size_t GrudgesKept = 5;

constexpr size_t PoolSize = 12;
constexpr size_t RankingRows = 20;

struct Racer {
    static constexpr const char* Key = "racer";
    int earned = 0;
    std::vector<std::string> grudges;  // Who has beaten her, the latest first.
    void fields(Archive& a) { a(earned, grudges); }
    // Saved data may hold any number, so it is brought into range before scores are built on it.
    void checkLoaded() { earned = std::clamp(earned, 0, Archive::MostTimes); }
};

struct RaceDay {
    static constexpr const char* Key = "race day";
    bool raided = false;
    void fields(Archive& a) { a(raided); }
};

// Bots have been racing for as long as their level shows.
int scoreOf(const Role& role) {
    constexpr int BotScorePerLevel = 23;
    // A player's score is what she has earned. A bot of level 40 has 40 * 23 = 920 on top of that.
    return role.state<Racer>().earned + (role.profile().isBot ? role.profile().level * BotScorePerLevel : 0);
}

// A score of 499 gives league 0 and 500 gives league 1. The cap keeps high scores in the last
// league: 5000 / 500 is 10, but the index stays at 2.
int leagueOf(const Role& role) { return std::min<int>(scoreOf(role) / ScorePerLeague, Leagues.size() - 1); }

int placeOf(const Role& role) {
    // Equal scores share a place: 50, 40, 40 and 30 stand at 1, 2, 2 and 4. The score is captured
    // once so that it is not worked out again for each role.
    const auto isAhead = [score = scoreOf(role)](const Role& other) { return scoreOf(other) > score; };
    return 1 + static_cast<int>(std::ranges::count_if(allRoles(role.world()), isAhead));
}

Fight race(Role& attacker, Role& defender, int prize) {
    const Fight fight = simulate(attacker.world(), teamOf(attacker), teamOf(defender));
    // A lost attack changes neither score nor grudges on either side.
    if (!fight.won()) return fight;

    attacker.state<Racer>().earned += prize;
    std::erase(attacker.state<Racer>().grudges, defender.id());
    Racer& loser = defender.state<Racer>();
    // Takes no more than the loser has, so a score of 6 drops to 0 and not to -4.
    loser.earned -= std::min(DefeatScore, scoreOf(defender));
    // An older grudge against the same attacker is removed first, so she appears once and moves to
    // the front. The oldest entry falls off beyond five.
    std::erase(loser.grudges, attacker.id());
    loser.grudges.insert(loser.grudges.begin(), attacker.id());
    if (loser.grudges.size() > GrudgesKept) loser.grudges.pop_back();
    return fight;
}

// The bots of her pool try their luck, until two have had it.
void sufferRaids(Role& role, std::vector<Role> pool) {
    for (int defeats = 2; Role & raider : pool) {
        // A raid that fails does not use up a turn: won() counts as 0 or 1, so the raids end after
        // two wins or when the pool runs out.
        if (defeats > 0 && raider.profile().isBot) defeats -= race(raider, role, WinScore).won();
    }
}

void list(Call& call) {
    if (!call.role.requireFeature(feature::Race)) return;
    const std::vector<Role> pool = peersOf(call.role, PoolSize);
    // The exchange sets the flag and returns its old value, so later listings skip the raids. They
    // come before the reply is written, which therefore shows the score and place they leave
    // behind.
    if (!std::exchange(call.role.daily<RaceDay>().raided, true)) sufferRaids(call.role, pool);

    call.out.str(call.role.id()).i32(scoreOf(call.role)).i16(call.role.profile().energy);
    call.out.i32(placeOf(call.role)).i32(0).str(Leagues[leagueOf(call.role)]);
    call.out.list8(pool, [&](Role rival) {
        const Profile& profile = rival.profile();
        call.out.str(rival.id()).str(profile.name).i16(profile.avatar).i16(profile.level);
        call.out.i32(placeOf(rival)).i32(scoreOf(rival)).i32(teamOf(rival).fightValue());
    });
}

void challenge(Call& call) {
    const std::string id = call.in.GetString();
    const bool isRevenge = call.in.GetBool();
    if (!call.role.requireFeature(feature::Race)) return;
    const bool allowed = isRevenge ? std::ranges::count(call.role.state<Racer>().grudges, id) > 0
                                   : std::ranges::count(peersOf(call.role, PoolSize), id, &Role::id) > 0;
    if (!allowed) return call.refuse(status::NoSuchRacer);
    // Energy is taken after the rival is accepted, so a refused challenge costs nothing, while a
    // lost fight still costs the full 10.
    if (!call.role.pay({Reward::Energy, EnergyCost})) return;

    Role rival(call.world, id);
    const int prize = isRevenge ? RevengeScore : WinScore;
    const Fight fight = race(call.role, rival, prize);
    call.role.did(Deed::RaceFight);
    if (!fight.won()) return writeArenaRecord(call.out, fight, 0, {});
    // The league is read after the win has been scored: 490 points plus 20 make 510, so the card
    // is already drawn with 2 and not 1.
    writeArenaRecord(call.out, fight, prize, grantPrizeCard(call.role, 1 + leagueOf(call.role)));
}

void revengeList(Call& call) {
    call.out.i8(GrudgesKept).list8(call.role.state<Racer>().grudges, [&](const std::string& id) {
        const Profile& profile = Role(call.world, id).profile();
        call.out.str(id).str(profile.name).i16(profile.level);
    });
}

void ranking(Call& call) {
    std::vector<Role> best = allRoles(call.world);
    std::ranges::stable_sort(best, std::greater(), scoreOf);
    if (best.size() > RankingRows) best.erase(best.begin() + RankingRows, best.end());
    int rank = 0;
    call.out.list8(best, [&](const Role& racer) {
        // Ranks here run on without sharing, unlike placeOf. Equal scores keep the order of
        // allRoles, because the sort is stable.
        writeFighter(call.out, racer, ++rank);
        call.out.i32(scoreOf(racer));
    });
}

const Feature raceFeature("race", [](Registry& on) {
    on.request(List, list);
    on.request(Challenge, challenge);
    on.request(RevengeList, revengeList);
    on.request(Ranking, ranking);
    // 500 * 3 / 2 is 750, halfway through the silver league.
    on.veteran([](Role& role) { role.state<Racer>().earned = ScorePerLeague * 3 / 2; });
});

}  // namespace

}  // namespace server
