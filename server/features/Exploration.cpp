// The three eras. The client walks and lifts the fog; the server keeps the cells and decides the fights.
#include "data/sheets/PetRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/fight/Records.h"

#include <utility>

namespace server {

namespace status {
// Runs expeditions through three fixed maps, from entering an era to finishing it. The role's
// Expedition holds the current era and the state of each cell; while eraId is 0 there is none, and
// the fog and fight requests are refused. Entering fills the cells, later requests update them,
// and leaving either saves the fog or finishes the era. A finished era opens the next and can be
// entered again through a paid reset, which is counted per day in EraResets.
enum { EraClosed = 620, NotExploringThere = 621 };
}

namespace {

enum Command { ListEras = 620, EnterEra = 621, FightAtCell = 622, LeaveEra = 623, ClearFog = 624 };
// The numbers are part of the protocol: they are written to the client as they stand.
enum EraState : int { Locked, Open, Finished };
// Also sent as numbers, and read back from the client in readFog. Hidden and Seen are fog, Beaten
// and Lost are results of fights.
enum CellState : int { Hidden, Visited, Beaten, Seen, Lost };
enum CellKind : int { Nothing, Boss, Monster, Box };

constexpr int Columns = 10, Rows = 6;
constexpr int ResetsPerDay = 2, ResetPrice = 50, FogPrice = 50, FreeClearVip = 3;

// An era's map has its id as its number. In its plan, 1 and 2 are the bosses, m a monster and b a box.
struct Era {
    // Must be one more than that of the era before, since stateOf looks for id - 1, and must not
    // be 0, which stands for no era.
    int id;
    int opensAt;  // A player level, and that of its enemies.
    std::array<const char*, Rows> plan;
    std::vector<int> monsters;
    std::array<int, 2> bosses;
    int favourId;  // The first boss holds this heroine captive,
    int petId;     // and the second this pet.
    std::vector<int> treasures;
};

const Era Eras[] = {
    {1,
     6,
     {"b...m...2.", "..m....m..", ".....b....", "m..1.....m", "......m...", "...m.....b"},
     {1001, 1002, 1003},
     {1002, 1004},
     3,
     2,
     {10021, 10051, 10071, 30101}},
    {2,
     15,
     {"....m....b", ".m.....1..", "...b.m....", "m.......m.", "....m..2..", "b.m......."},
     {1003, 1004, 1005},
     {1005, 1006},
     4,
     3,
     {10022, 10052, 10072, 30202}},
    {3,
     25,
     {"..m....m.b", "2....b....", "...m....m.", "b.....1...", "..m.m.....", ".....m.b.."},
     {1004, 1005, 1006},
     {1007, 1008},
     5,
     4,
     {10023, 10054, 10073, 30303}},
};

struct Expedition {
    static constexpr const char* Key = "expedition";

    int eraId = 0;            // 0: in none.
    // Holds 60 entries once an era has been entered. The cell at a column and row has the index
    // column * 6 + row.
    std::vector<int> states;  // Of its cells, column by column.
    int freeClears = 0;
    std::set<int> finished;

    void fields(Archive& a) { a(eraId, states, freeClears, finished); }
};

struct EraResets {
    static constexpr const char* Key = "era resets";

    std::map<int, int> byEra;

    void fields(Archive& a) { a(byEra); }
};

const Era* findEra(int id) {
    const auto found = std::ranges::find(Eras, id, &Era::id);
    return found == std::end(Eras) ? nullptr : found;
}

// The plan is written row by row but cells are numbered down the columns: cell 21 is row 3 and
// column 3, where the first era has its boss 1.
char markAt(const Era& era, int cell) { return era.plan[cell % Rows][cell / Rows]; }

// Whatever is not a dot, m or b counts as a boss, and callers then use mark - '1' as an index, so
// a plan may hold no other marks than 1 and 2.
CellKind kindOf(char mark) { return mark == '.' ? Nothing : mark == 'm' ? Monster : mark == 'b' ? Box : Boss; }

// Finished is tested first and wins over the level. Otherwise the era before must be finished: at
// level 15 the second era stays locked until the first is done.
EraState stateOf(const Role& role, const Era& era) {
    const auto& finished = role.state<Expedition>().finished;
    if (finished.contains(era.id)) return Finished;
    return role.profile().level >= era.opensAt && (era.id == 1 || finished.contains(era.id - 1)) ? Open : Locked;
}

// Rises with the resets already made today: 50 for the first, 100 for the second.
int resetPrice(const Role& role, const Era& era) { return ResetPrice * (1 + role.daily<EraResets>().byEra[era.id]); }

void listEras(Call& call) {
    call.role.requireFeature(feature::Exploration);
    const int current = call.role.state<Expedition>().eraId;
    call.out.i32(current);
    // Inside an era the reply is its id alone, without the list.
    if (current != 0) return;
    call.out.list8(Eras, [&](const Era& era) {
        call.out.i32(era.id).i8(stateOf(call.role, era)).i8(ResetsPerDay - call.role.daily<EraResets>().byEra[era.id]);
        call.out.i32(resetPrice(call.role, era));
    });
}

// Covers three cases: going back into the current era, which keeps its cells; a first visit to an
// open one; and a reset, which begins the map afresh. While one era is under way, no other can be
// entered.
void enterEra(Call& call) {
    const bool resets = call.in.GetBool();
    const Era* era = findEra(call.in.GetInt());
    Expedition& trip = call.role.state<Expedition>();
    if (!era || (trip.eraId != 0 && trip.eraId != era->id)) return call.refuse(status::EraClosed);
    const bool inside = trip.eraId == era->id;
    // From outside, a reset needs a finished era and a plain visit an open one. Somebody already
    // inside may do either.
    if (!inside && stateOf(call.role, *era) != (resets ? Finished : Open)) return call.refuse(status::EraClosed);

    // Must be worked out before the counter goes up below, or the first reset would cost 100
    // instead of 50.
    const int price = resets ? resetPrice(call.role, *era) : 0;
    if (resets && ++call.role.daily<EraResets>().byEra[era->id] > ResetsPerDay)
        return call.refuse(status::NoAttemptsLeft);
    call.role.pay({Reward::Premium, price});
    if (resets || !inside) {
        trip.eraId = era->id;
        trip.states.assign(Columns * Rows, Hidden);
        // The comparison is stored as a number, so VIP 3 and above get one free clearing for each
        // fresh map and others none.
        trip.freeClears = call.role.profile().vip >= FreeClearVip;
    }

    call.out.i32(era->id).i8(Columns).i8(Rows);
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        const char mark = markAt(*era, cell);
        call.out.i8(trip.states[cell]).i8(kindOf(mark));
        // A boss is sent as its card id, with mark 1 giving index 0; a monster or a box is sent as
        // its cell number. Empty cells have no third value.
        if (kindOf(mark) != Nothing) call.out.i32(kindOf(mark) == Boss ? era->bosses[mark - '1'] : cell);
    }
    call.out.i32(price).i32(0).i32(trip.freeClears);
}

// The era that the role is in; when there is none, refuses the request and gives null.
const Era* currentEra(Call& call) {
    const Era* era = findEra(call.role.state<Expedition>().eraId);
    if (!era) call.refuse(status::NotExploringThere);
    return era;
}

// Takes the client's word for the fog, but not for who has been beaten.
void readFog(Call& call) {
    const int columns = call.in.GetChar(), rows = call.in.GetChar();
    if (columns != Columns || rows != Rows) return call.refuse(status::BadRequest);
    for (int& state : call.role.state<Expedition>().states) {
        // Read for each cell even when the value is not used, because the next cell's byte comes
        // right after it.
        const int reported = call.in.GetChar();
        // Fog can lift but not return: a visited cell stays visited, and a reported Beaten is
        // ignored.
        if ((state == Hidden || state == Seen) && (reported == Seen || reported == Visited)) state = reported;
    }
}

Team enemiesAt(World& world, const Era& era, char mark) {
    const bool isBoss = kindOf(mark) == Boss;
    std::vector<int> cards{isBoss ? era.bosses[mark - '1'] : world.pick(era.monsters)};
    // Counts the companions of the first enemy. In the first era a box is guarded by 1 card, a
    // monster cell by 2 and a boss cell by 3; in the third era these are 3, 4 and 5.
    for (int more = era.id + isBoss - (mark == 'b'); more > 0; --more) cards.push_back(world.pick(era.monsters));
    return enemyTeam(world, cards, era.opensAt + (mark == '2' ? 2 : 0), era.id - 1);
}

ExplorationPrize grantPrize(Role& role, const Era& era, char mark, const Fight& fight) {
    // A boss pays three times as much: in the first era the three figures below are 12, 120 and
    // 600 for a monster or a box, and 36, 360 and 1800 for a boss.
    const int weight = kindOf(mark) == Boss ? 3 : 1;
    ExplorationPrize prize{{2 * era.opensAt * weight, 20 * era.opensAt * weight}, 100 * era.opensAt * weight};
    if (mark != 'm') prize.items = {Reward::item(role.world().pick(era.treasures), 2)};
    const auto* captive = role.world().row<dic_data_cj>(era.favourId);
    // The captive is handed over once; after a reset the boss still pays the rest of the prize,
    // but favourId is left unset. The second boss and his pet work in the same way.
    if (mark == '1' && captive && !findCard(role, captive->cardId)) {
        prize.favourId = era.favourId;
        role.grant(Reward::card(captive->cardId));
    }
    if (mark == '2' && !findPet(role, era.petId)) role.grant(Reward::pet(prize.petId = era.petId));

    role.grant(prize.items);
    role.grant({{Reward::Coins, prize.coins}, {Reward::Exp, prize.exp.player}});
    // The first side was built from this role's own team, so its cards are expected to be found.
    for (const Entrant& entrant : fight.first.entrants)
        gainCardExp(role, *findCard(role, entrant.cardId), prize.exp.eachCard);
    return prize;
}

void fightAtCell(Call& call) {
    const int column = call.in.GetChar(), row = call.in.GetChar();
    const Era* era = currentEra(call);
    if (!era || column < 0 || column >= Columns || row < 0 || row >= Rows)
        return call.refuse(status::NotExploringThere);
    // The fog is stored before the cell is looked at, so it is kept even when there is nothing to
    // fight.
    readFog(call);
    const char mark = markAt(*era, column * Rows + row);
    int& state = call.role.state<Expedition>().states[column * Rows + row];
    // A beaten cell gives no second prize, while a lost one can be tried again.
    if (kindOf(mark) == Nothing || state == Beaten) return void(call.out.i8(false).i8(false));

    const Fight fight = simulate(call.world, teamOf(call.role), enemiesAt(call.world, *era, mark));
    state = fight.won() ? Beaten : Lost;
    call.role.did(Deed::ExplorationFight);
    call.out.i8(true).i8(fight.won());
    writeExplorationRecord(call.out, fight,
                           fight.won() ? grantPrize(call.role, *era, mark, fight) : ExplorationPrize{});
}

void leaveEra(Call& call) {
    const bool saves = call.in.GetBool();
    if (!currentEra(call)) return;
    // Saving leaves eraId as it is, so the role is still in the era and enterEra will resume it.
    if (saves) return readFog(call);
    Expedition& trip = call.role.state<Expedition>();
    // Takes the id out and marks the role as being in no era in one step. Finishing a reset era
    // again changes nothing in the set.
    trip.finished.insert(std::exchange(trip.eraId, 0));
    call.role.did(Deed::FinishEra);
}

void clearFog(Call& call) {
    if (!currentEra(call)) return;
    Expedition& trip = call.role.state<Expedition>();
    if (trip.freeClears > 0) {
        --trip.freeClears;
    } else {
        call.role.pay({Reward::Premium, FogPrice});
    }
    // Only cells still hidden change; visited cells and results of fights stay.
    std::ranges::replace(trip.states, Hidden, Seen);
    call.out.i32(call.role.profile().premium);
}

const Feature exploration("exploration", [](Registry& on) {
    on.request(ListEras, listEras);
    on.request(EnterEra, enterEra);
    on.request(FightAtCell, fightAtCell);
    on.request(LeaveEra, leaveEra);
    on.request(ClearFog, clearFog);
});

}  // namespace

}  // namespace server
