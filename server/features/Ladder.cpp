// The arena's ladder: whoever beats someone above her takes that place. Bots challenge the players too.
#include <fmt/format.h>

#include <climits>
#include <utility>

#include "data/sheets/PlayerRows.h"
#include "server/fight/Records.h"
#include "server/model/Arena.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"

namespace server {

namespace status {
enum { LadderChanged = 162, ReportGone = 163 };
}

namespace {

enum Command { List = 400, RivalFormation = 401, Challenge = 402, Ranking = 403, ReportList = 408, Replay = 409 };

constexpr int EnergyCost = 5;
constexpr int WinPoints = 10;
constexpr int LossPoints = 2;
constexpr int Podium = 3;
constexpr int RankingRows = 20;
constexpr size_t ReportsKept = 10;
constexpr int ArenaDotKind = 4;

// The role ids, the best first.
struct Ladder {
    static constexpr const char* Key = "ladder";
    // The role at index 0 has rank 1, so a rank is always the index plus 1.
    std::vector<std::string> ids;
    void fields(Archive& a) { a(ids); }
};

struct Standing {
    static constexpr const char* Key = "ladder standing";
    // Earned by challenges since the last daily prize, which turns them into coins and sets them
    // back to 0.
    int points = 0;
    // Set by the first look at the arena. Bots challenge only roles that have it set.
    bool hasVisited = false;
    bool unreadReports = false;
    void fields(Archive& a) { a(points, hasVisited, unreadReports); }
    void checkLoaded() { points = std::clamp(points, 0, Archive::MostTimes); }
};

// One duel as its owner saw it, so each duel makes two reports with opposite values of attacked.
struct Report {
    std::string id;
    std::string opponentId;
    bool attacked = false;
    bool ranksSwapped = false;
    int rankAfter = 0;
    // Recorded from the attacker's side in both reports: won() means that the attacker won, even
    // in the defender's copy.
    Fight fight;
    void fields(Archive& a) { a(id, opponentId, attacked, ranksSwapped, rankAfter, fight); }
};

struct Reports {
    static constexpr const char* Key = "ladder reports";
    std::vector<Report> newestFirst;
    // Keeps growing when old reports are dropped, so an id is not given to a second report.
    int lastId = 0;
    void fields(Archive& a) { a(newestFirst, lastId); }
};

// Fills an empty ladder with the bots. Each is inserted at the front, so the order is reversed:
// bots A, B, C end up as C, B, A.
std::vector<std::string>& ladderOf(World& world) {
    auto& ids = world.state<Ladder>().ids;
    if (ids.empty()) {
        for (const Role& bot : bots(world)) ids.insert(ids.begin(), bot.id());
    }
    return ids;
}

// A newcomer takes the last place.
int rankOf(const Role& role) {
    // Asking for a rank can change the ladder: on a ladder of 30, a role not yet listed is
    // appended and gets 31. The push_back may move the ids in memory, so don't hold iterators or
    // references to single ids across this call.
    auto& ids = ladderOf(role.world());
    const auto index = std::ranges::find(ids, role.id()) - ids.begin();
    if (index == std::ssize(ids)) ids.push_back(role.id());
    return static_cast<int>(index) + 1;
}

// Empty for ranks outside the ladder, which lets callers try ranks such as 0 or one past the end.
std::optional<Role> roleAt(World& world, int rank) {
    const auto& ids = ladderOf(world);
    if (rank < 1 || rank > std::ssize(ids)) return std::nullopt;
    return Role(world, ids[rank - 1]);
}

// The worst first: the podium and some places above hers, or, near the top, those just below as well.
std::set<int, std::greater<>> ranksInReach(const Role& role) {
    constexpr int Steps[] = {1, 2, 3, 5, 7, 10};
    constexpr int FewestListed = 5;
    // For rank 12 the steps give 11, 10, 9, 7, 5 and 2, and the podium adds 1 and 3. For rank 2
    // the steps add only rank 1, and the first five places give 5, 4, 3 and 1 once her own is
    // removed.
    const int own = rankOf(role);
    std::set<int, std::greater<>> ranks;
    for (const int step : Steps) ranks.insert(own - step);
    for (int rank = 1; rank <= (own < FewestListed ? FewestListed : Podium); ++rank) ranks.insert(rank);
    // Removes her own rank and those that don't exist, so callers can dereference roleAt for
    // whatever remains.
    std::erase_if(ranks, [&](int rank) { return rank == own || !roleAt(role.world(), rank); });
    return ranks;
}

// Must run after any swap of places, because rankAfter is read from the ladder here. Bots keep no
// reports.
void fileReport(const Role& role, Report report) {
    if (role.profile().isBot) return;
    Reports& reports = role.state<Reports>();
    report.id = std::to_string(++reports.lastId);
    report.rankAfter = rankOf(role);
    // Only a defender gets the red dot, as an attacker has just seen the fight herself.
    if (!report.attacked) {
        role.state<Standing>().unreadReports = true;
        role.push(push::OneRedDot, Writer().i8(ArenaDotKind), PendingPush::AfterReply);
    }
    reports.newestFirst.insert(reports.newestFirst.begin(), std::move(report));
    // Reports come one at a time, so dropping one is enough to stay within the limit.
    if (reports.newestFirst.size() > ReportsKept) reports.newestFirst.pop_back();
}

Fight duel(Role& attacker, Role& defender) {
    World& world = attacker.world();
    const Fight fight = simulate(world, teamOf(attacker), teamOf(defender));
    // Both ranks are taken before the swap. Since rankOf lists newcomers, both places exist when
    // they are used as indexes.
    const int from = rankOf(attacker), to = rankOf(defender);
    // Only a win over someone higher moves anyone: if rank 8 beats rank 3 they trade places, but
    // if rank 3 beats rank 8 both stay.
    const bool climbs = fight.won() && to < from;
    if (climbs) std::swap(ladderOf(world)[from - 1], ladderOf(world)[to - 1]);
    fileReport(attacker, {.opponentId = defender.id(), .attacked = true, .ranksSwapped = climbs, .fight = fight});
    fileReport(defender, {.opponentId = attacker.id(), .attacked = false, .ranksSwapped = climbs, .fight = fight});
    return fight;
}

// Picks a place up to three below the role. Nothing happens if that place is past the end of the
// ladder or held by another player. The defender neither gains nor loses points, as only challenge
// awards them.
void defendAgainstBot(Role& role) {
    constexpr int FurthestBelow = 3;
    World& world = role.world();
    auto challenger = roleAt(world, rankOf(role) + world.random(1, FurthestBelow));
    if (challenger && challenger->profile().isBot) duel(*challenger, role);
}

void list(Call& call) {
    if (!call.role.requireFeature(feature::Arena)) return;
    Standing& standing = call.role.state<Standing>();
    // The first visit brings one bot's challenge at once. It comes before the answer is written,
    // so the rank and the rivals listed already take its outcome into account.
    if (!std::exchange(standing.hasVisited, true)) defendAgainstBot(call.role);

    call.out.str(call.role.id()).i32(rankOf(call.role)).i16(call.role.profile().energy).i32(standing.points);
    call.out.list8(ranksInReach(call.role), [&](int rank) { writeFighter(call.out, *roleAt(call.world, rank), rank); });
}

// Reads a rival's id and rank. Refuses the request unless she still stands there, within the player's reach.
std::optional<Role> readRival(Call& call) {
    const std::string id = call.in.GetString();
    const int rank = call.in.GetInt();
    if (!call.role.requireFeature(feature::Arena)) return std::nullopt;
    // Being within reach also means that the place exists, so contains has to come before roleAt
    // is dereferenced. The id must match because another duel may have moved the rival since the
    // client got its list.
    if (ranksInReach(call.role).contains(rank) && roleAt(call.world, rank)->id() == id) return Role(call.world, id);
    call.refuse(status::LadderChanged);
    return std::nullopt;
}

void rivalFormation(Call& call) {
    auto rival = readRival(call);
    if (!rival) return;
    const Team team = teamOf(*rival);
    call.out.str(rival->id()).i32(team.fightValue());
    call.out.list8(team.members, [&](const Member& member) { call.out.i8(member.station).i32(member.cardId); });
    call.out.i32(team.pet.id);
    // The stage is sent only when there is a pet, so the client has to look at the id first.
    if (team.pet.id != 0) call.out.i16(team.pet.stage);
}

void challenge(Call& call) {
    // Her own rank comes before the rival's id and rank in the request, so it is read before
    // readRival.
    const int ownRank = call.in.GetInt();
    auto rival = readRival(call);
    if (!rival) return;
    // Her own place may have changed too, for instance through a bot's challenge; the client then
    // needs a fresh list.
    if (ownRank != rankOf(call.role)) return call.refuse(status::LadderChanged);
    // Energy is taken only after the other checks, so a challenge refused for an outdated list
    // costs none.
    if (!call.role.pay({Reward::Energy, EnergyCost})) return;

    const Fight fight = duel(call.role, *rival);
    const int points = fight.won() ? WinPoints : LossPoints;
    call.role.state<Standing>().points += points;
    call.role.did(Deed::ArenaFight);
    // The prize card is drawn only after a win; a loss sends an empty list of rewards.
    writeArenaRecord(call.out, fight, points, fight.won() ? grantPrizeCard(call.role, 1) : std::vector<Reward>{});
}

void ranking(Call& call) {
    // Limited to the ladder's length, so roleAt finds somebody for each rank in the loop.
    const int rows = std::min(RankingRows, static_cast<int>(ladderOf(call.world).size()));
    call.out.i8(rows);
    for (int rank = 1; rank <= rows; ++rank) writeFighter(call.out, *roleAt(call.world, rank), rank);
}

void reportList(Call& call) {
    // Opening the list marks the reports as read, which puts out the arena's dot.
    call.role.state<Standing>().unreadReports = false;
    call.out.list8(call.role.state<Reports>().newestFirst, [&](const Report& report) {
        Role opponent(call.world, report.opponentId);
        const Profile& profile = opponent.profile();
        call.out.str(report.id).str(opponent.id()).str(profile.name).i16(profile.level).i32(profile.avatar);
        // The last flag says whether the owner of the report won. For a defender whose attacker
        // lost, false == false gives true.
        call.out.i32(teamOf(opponent).fightValue()).i8(report.attacked).i8(report.fight.won() == report.attacked);
        call.out.i8(report.ranksSwapped).i32(report.rankAfter);
    });
}

void replay(Call& call) {
    const auto& reports = call.role.state<Reports>().newestFirst;
    const auto report = std::ranges::find(reports, call.in.GetString(), &Report::id);
    // An id may be missing because newer reports have pushed that one out.
    if (report == reports.end()) return call.refuse(status::ReportGone);
    writeBareRecord(call.out, report->fight);
}

// The rules in roul.plist tell the player these figures.
void sendDailyPrize(Role& role) {
    // The first tier whose limit is not below the rank applies: rank 2 gets 100, rank 4 gets 60
    // and rank 31 gets 20. The INT_MAX tier must stay last, so that the search always finds one.
    constexpr std::pair<int, int> DiamondsUpToRank[] = {{1, 150}, {3, 100}, {10, 60}, {30, 40}, {INT_MAX, 20}};
    constexpr int CoinsPerPoint = 200;
    const int rank = rankOf(role);
    const int diamonds = std::ranges::find_if(DiamondsUpToRank, [&](auto tier) { return rank <= tier.first; })->second;
    // Takes the points and clears them in one step, so they are paid out once. 52 points bring
    // 10400 coins.
    const int points = std::exchange(role.state<Standing>().points, 0);
    sendMail(role, {.kind = Mail::Parcel,
                    .title = "Ladder prize",
                    .summary = fmt::format("Rank {}, with {} points", rank, points),
                    .body = "The arena thanks you for a good show. Fight again today for another prize.",
                    .gifts = {{Reward::Premium, diamonds}, {Reward::Coins, points * CoinsPerPoint}}});
}

void beginDay(Role& role) {
    Standing& standing = role.state<Standing>();
    // The prize comes before the bot's challenge, which could cost her the rank that the prize
    // depends on. Without points there is no prize, whatever the rank.
    if (standing.points > 0) sendDailyPrize(role);
    if (standing.hasVisited) defendAgainstBot(role);
}

// Somewhat below those of her strength, so that she has places to win.
void placeVeteran(Role& role) {
    constexpr int PlacesToWin = 8;
    // If her peer has rank 20, this gives 28, and inserting at index 28 makes her rank 29. On a
    // shorter ladder she goes to the end.
    const int rank = rankOf(peersOf(role, 1).front()) + PlacesToWin;
    auto& ids = ladderOf(role.world());
    // She must not be on the ladder yet, because this inserts without looking. An earlier rankOf
    // for her would leave her listed twice.
    ids.insert(ids.begin() + std::min<size_t>(rank, ids.size()), role.id());
}

const Feature ladder("ladder", [](Registry& on) {
    on.request(List, list);
    on.request(RivalFormation, rivalFormation);
    on.request(Challenge, challenge);
    on.request(Ranking, ranking);
    on.request(ReportList, reportList);
    on.request(Replay, replay);
    on.newDay(beginDay);
    on.veteran(placeVeteran);
    // Read by the hub each time it gathers the dots.
    on.redDots([](Role& role, RedDots& dots) { dots.arena = role.state<Standing>().unreadReports; });
});

}  // namespace

}  // namespace server
