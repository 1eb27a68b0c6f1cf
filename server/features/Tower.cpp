// The trial tower: a climb that starts afresh each day, in which wounds last from floor to floor.
#include <algorithm>

#include "server/core/Feature.h"
#include "server/fight/Records.h"
#include "server/model/Roster.h"

namespace server {

namespace status {
enum { TowerIsCleared = 741, NobodyCanClimb = 742, NoTowerReward = 743 };
}

namespace {

enum Command { Info = 741, CardList, AutoFormation, FightFloor, TakeReward, Ranking, BuyFight, QuickFight };

// The rules page tells the player these figures.
constexpr int Floors = 20;
constexpr int FreeFights = 5;
constexpr int FloorsPerLandmark = 4;

// Stops further purchases while the count still fits the single byte it is sent in.
constexpr int MostFights = 99;
// The first purchase of a day costs 20, the second 40, the third 60. Extra fights and quick fights
// share this count.
constexpr int PriceStep = 20;
constexpr int LevelsPerFloor = 3;
constexpr int CoinsPerFloor = 500;
constexpr int LandmarkPremium = 10;
constexpr int PotionId = 10021;
// The guardians repeat every 8 floors, with ids from 1001 to 1008.
constexpr int FirstEnemy = 1001, Enemies = 8;
constexpr size_t RankingRows = 20;

struct Climb {
    static constexpr const char* Key = "tower climb";
    // The number of floors won today, from 0 to 20, and so also the index of the next floor to
    // fight.
    int cleared = 0;
    // How many of the cleared floors have been paid out; never more than cleared.
    int rewarded = 0;
    int fightsLeft = FreeFights;
    int purchases = 0;
    // A card without an entry has not fought today and is at full health. An entry of 0 means that
    // she has fallen for the day.
    std::map<int, int> wounded;  // The HP left, by card id.

    // With all 20 cleared it stays at 19, so a finished climb must be recognised by cleared and
    // not by this.
    int floor() const { return std::min(cleared, Floors - 1); }
    int price() const { return PriceStep * (purchases + 1); }
    void fields(Archive& a) { a(cleared, rewarded, fightsLeft, purchases, wounded); }
    void checkLoaded() {
        constexpr int MostPurchases = 1000;
        // The order matters: cleared bounds rewarded, and purchases bound fightsLeft.
        cleared = std::clamp(cleared, 0, Floors);
        rewarded = std::clamp(rewarded, 0, cleared);
        purchases = std::clamp(purchases, 0, MostPurchases);
        fightsLeft = std::clamp(fightsLeft, 0, FreeFights + purchases);
        for (auto& [cardId, hp] : wounded) hp = std::max(hp, 0);
    }
};

// Kept through state and not daily, so it outlasts the climb of a single day.
struct TowerRecord {
    static constexpr const char* Key = "tower record";
    int floor = 0;
    void fields(Archive& a) { a(floor); }
    void checkLoaded() { floor = std::clamp(floor, 0, Floors - 1); }
};

int bestFloor(const Role& role) {
    const Profile& profile = role.profile();
    // Bots get a floor from their level instead of a stored record: level 30 gives 30 / 3 = 10,
    // with 19 as the highest.
    return profile.isBot ? std::min(profile.level / LevelsPerFloor, Floors - 1) : role.state<TowerRecord>().floor;
}

int guardianOf(int floor) { return FirstEnemy + floor % Enemies; }

// The guardian, and one more of the lower floors' guardians for each landmark passed.
Team guardiansOf(World& world, int floor) {
    std::vector<int> ids;
    // Floor 9 has 2 + 9 / 4 = 4 enemies, the guardians of floors 9, 8, 7 and 6. On floor 0 the
    // lower bound of 0 makes the same guardian appear twice.
    for (int i = 0; i < std::min(2 + floor / FloorsPerLandmark, CardPositions); ++i)
        ids.push_back(guardianOf(std::max(floor - i, 0)));
    return enemyTeam(world, ids, LevelsPerFloor * (floor + 1), floor / 2);
}

struct Spoils {
    int premium = 0, coins = 0, potions = 0;
};

Spoils spoilsOf(const Climb& climb) {
    Spoils spoils;
    // Here floors count from 1. With 3 paid out and 5 cleared, floors 4 and 5 give 10 premium,
    // 2000 + 2500 coins and 2 potions.
    for (int floor = climb.rewarded + 1; floor <= climb.cleared; ++floor) {
        spoils.premium += floor % FloorsPerLandmark == 0 ? LandmarkPremium : 0;
        spoils.coins += CoinsPerFloor * floor;
        ++spoils.potions;
    }
    return spoils;
}

struct Climber {
    int cardId, maxHp, hp, fightValue;
};

// The strongest first.
std::vector<Climber> climbersOf(Role& role) {
    const std::map<int, int>& wounded = role.daily<Climb>().wounded;
    std::vector<Climber> climbers;
    for (const auto& [id, card] : role.state<Cards>().owned) {
        const Attributes attributes = attributesOf(role, card);
        // The stored HP may exceed her maximum if that has dropped since the fight, hence the
        // smaller of the two.
        const int hp = wounded.contains(id) ? std::min(wounded.at(id), attributes[Health]) : attributes[Health];
        climbers.push_back({id, attributes[Health], hp, attributes.fightValue()});
    }
    std::ranges::stable_sort(climbers, std::greater(), &Climber::fightValue);
    return climbers;
}

bool hasFallen(const Climb& climb, int cardId) {
    return climb.wounded.contains(cardId) && climb.wounded.at(cardId) <= 0;
}

// Her usual formation, with the strongest of the others in the gaps and in place of the fallen.
Formation bestFormation(Role& role) {
    Formation formation = role.state<Formation>();
    // A 0 marks an empty place, so the fallen leave gaps for the loop below to fill.
    std::ranges::replace_if(
        formation.cards, [&](int id) { return hasFallen(role.daily<Climb>(), id); }, 0);
    for (const Climber& climber : climbersOf(role)) {
        const auto gap = std::ranges::find(formation.cards, 0);
        // The gap is looked up again for each climber, strongest first. Skipping those already
        // placed keeps a card from standing twice.
        if (gap != formation.cards.end() && climber.hp > 0 && formation.positionOf(climber.cardId) < 0)
            *gap = climber.cardId;
    }
    return formation;
}

// Turns a formation into a team that may fight. The one in fightFloor comes from the client and
// can name the fallen, so they are taken out here again.
Team fitTeam(Role& role, const Formation& formation) {
    Team team = teamOf(role, formation);
    std::erase_if(team.members, [&](const Member& member) { return hasFallen(role.daily<Climb>(), member.cardId); });
    if (team.pet.stage < Pet::FirstFightingStage) team.pet = {};
    return team;
}

bool requireClimb(Call& call, const Team& team) {
    if (call.role.daily<Climb>().cleared >= Floors) call.refuse(status::TowerIsCleared);
    if (team.members.empty()) call.refuse(status::NobodyCanClimb);
    // Gathers both checks, and is also false if the request was refused earlier.
    return !call.world.refused();
}

// Fights the current floor and stores the outcome. Attempts and payment are the caller's concern:
// fightFloor uses up a fight, quickFight takes the price once.
Fight fightGuardians(Role& role, const Team& team) {
    Climb& climb = role.daily<Climb>();
    FightRules rules;
    for (const Member& member : team.members) {
        if (climb.wounded.contains(member.cardId))
            rules.firstHp[member.station] = std::min(climb.wounded[member.cardId], member.attributes[Health]);
    }
    const Fight fight = simulate(role.world(), team, guardiansOf(role.world(), climb.floor()), rules);
    // Stored after a defeat too, so a lost fight still wears the team down.
    for (const Entrant& entrant : fight.first.entrants) climb.wounded[entrant.cardId] = entrant.endHp;
    climb.cleared += fight.won();
    // Comes after the win is counted, so the record is the floor reached: winning floor 0 makes it
    // 1.
    role.state<TowerRecord>().floor = std::max(bestFloor(role), climb.floor());
    return fight;
}

void info(Call& call) {
    const Climb& climb = call.role.daily<Climb>();
    call.out.list16(std::views::iota(0, Floors), [&](int floor) { call.out.i16(floor).i32(guardianOf(floor)); });
    call.out.i8(0).i32(guardiansOf(call.world, climb.floor()).fightValue());
    call.out.i16(climb.floor()).i16(bestFloor(call.role) + 1).i8(climb.fightsLeft);

    std::vector<Climber> fit = climbersOf(call.role);
    std::erase_if(fit, [](const Climber& climber) { return climber.hp <= 0; });
    call.out.list8(fit, [&](const Climber& climber) { call.out.i32(climber.cardId); });

    const Spoils spoils = spoilsOf(climb);
    call.out.i32(spoils.premium).i32(spoils.coins).i8(spoils.potions > 0);
    // The id and number follow only when the flag before them is set.
    if (spoils.potions > 0) call.out.i32(PotionId).i32(spoils.potions);
    call.out.i32(climb.price());
}

// With a formation, each card also says where it stands.
void writeCards(Call& call, const std::optional<Formation>& formation) {
    call.out.list16(climbersOf(call.role), [&](const Climber& climber) {
        call.out.i32(climber.cardId).i32(climber.maxHp).i32(climber.hp);
        if (formation) call.out.i8(formation->positionOf(climber.cardId));
    });
    call.out.list16(std::views::values(call.role.state<Pets>().owned), [&](const Pet& pet) {
        call.out.i32(pet.id);
        if (formation) call.out.i8(formation->petId == pet.id);
        call.out.i16(pet.stage).i16(pet.level);
    });
}

void cardList(Call& call) { writeCards(call, {}); }

void autoFormation(Call& call) {
    call.out.i8(0).i8(0);
    writeCards(call, bestFormation(call.role));
}

void fightFloor(Call& call) {
    Climb& climb = call.role.daily<Climb>();
    const int floor = call.in.GetInt();
    Formation formation;
    for (int& cardId : formation.cards) cardId = call.in.GetInt();
    formation.petId = call.in.GetInt();

    // A request made for another floor than the present one is turned away before it uses up a
    // fight.
    if (floor != climb.floor()) return call.refuse(status::BadRequest);
    // Lowered first, so a count of 1 still allows a fight and 0 does not.
    if (--climb.fightsLeft < 0) return call.refuse(status::NoAttemptsLeft);
    const Team team = fitTeam(call.role, formation);
    if (requireClimb(call, team)) writeTowerRecord(call.out.i32(floor), fightGuardians(call.role, team));
}

bool payPrice(Role& role) {
    Climb& climb = role.daily<Climb>();
    if (!role.pay({Reward::Premium, climb.price()})) return false;
    // Raised after paying, so the price just taken was the one shown. The next one is 20 higher.
    ++climb.purchases;
    role.pushPremium();
    return true;
}

void buyFight(Call& call) {
    Climb& climb = call.role.daily<Climb>();
    if (climb.cleared >= Floors) return call.refuse(status::TowerIsCleared);
    if (climb.fightsLeft >= MostFights) return call.refuse(status::NotNow);
    if (payPrice(call.role)) call.out.i8(++climb.fightsLeft).i32(climb.price());
}

// Climbs until the first defeat, without using up fights.
void quickFight(Call& call) {
    // Called anew before each fight, since the last one may have felled cards that others must
    // replace.
    const auto bestTeam = [&] { return fitTeam(call.role, bestFormation(call.role)); };
    // The team is checked before the price is taken. The spoils of the floors won are not granted
    // here but wait for takeReward.
    if (!requireClimb(call, bestTeam()) || !payPrice(call.role)) return;
    for (bool won = true; won && call.role.daily<Climb>().cleared < Floors;)
        won = fightGuardians(call.role, bestTeam()).won();
}

void takeReward(Call& call) {
    Climb& climb = call.role.daily<Climb>();
    if (climb.rewarded == climb.cleared) return call.refuse(status::NoTowerReward);
    // Must be worked out before rewarded moves up to cleared, after which there would be no floors
    // left to add.
    const Spoils spoils = spoilsOf(climb);
    climb.rewarded = climb.cleared;
    call.role.grant(std::vector<Reward>{
        {Reward::Premium, spoils.premium}, {Reward::Coins, spoils.coins}, Reward::item(PotionId, spoils.potions)});
}

void ranking(Call& call) {
    std::vector<Role> climbers = allRoles(call.world);
    // Bots take part with the floor from their level. The sort is stable, so equal floors keep the
    // order of allRoles.
    std::ranges::stable_sort(climbers, std::greater(), bestFloor);
    int rank = 0;
    call.out.list8(std::views::take(climbers, RankingRows), [&](const Role& climber) {
        call.out.i8(++rank).i32(climber.profile().avatar).str(climber.profile().name).i16(bestFloor(climber));
    });
    const auto ahead = std::ranges::find(climbers, call.role.id(), &Role::id) - climbers.begin();
    // The caller's own rank, even when it lies outside the twenty rows. It must fit a signed byte,
    // so rank 300 goes out as 127.
    call.out.i8(std::min<int>(ahead + 1, INT8_MAX));
}

const Feature tower("tower", [](Registry& on) {
    on.request(Info, info);
    on.request(CardList, cardList);
    on.request(AutoFormation, autoFormation);
    on.request(FightFloor, fightFloor);
    on.request(TakeReward, takeReward);
    on.request(Ranking, ranking);
    on.request(BuyFight, buyFight);
    on.request(QuickFight, quickFight);
});

}  // namespace

}  // namespace server
