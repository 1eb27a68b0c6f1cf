// The activity centre's free meals and month card, the gifts for recharging, and the festival's role activities.
#include <fmt/format.h>

#include <utility>

#include "server/core/Feature.h"
#include "server/model/Mail.h"
#include "server/model/Prizes.h"
#include "server/model/Recharge.h"

namespace server {

namespace {

enum Command {
    ListActivities = 391,
    TakeMeal = 392,
    FestivalStates = 395,
    ListGoals = 396,
    ClaimGoal = 397,
    ClaimMonthCard = 653,
    ShowMonthCard = 654,
};
// These values are sent to the client and read from it. listGoals() accepts the range from the
// first to the last, so a new kind needs its own entry in Calendar.
enum Kind { DailyRecharge = 1, TotalRecharge, LevelUp, Login };

constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr int MealStamina = 60;
constexpr int FestivalDays = 28;

// The festival comes round every FestivalDays days, and each of its activities runs on some of them, counted from the
// festival's first day. In its last week none runs.
struct Season {
    // Both days are included: 0 to 20 makes 21 days.
    Kind kind;
    int firstDay, lastDay;
};
constexpr Season Calendar[] = {{DailyRecharge, 0, 20}, {TotalRecharge, 0, 20}, {LevelUp, 0, 13}, {Login, 7, 20}};

// The result of the search is not compared with the end, so `kind` must be one that Calendar
// lists.
const Season& seasonOf(int kind) { return *std::ranges::find(Calendar, kind, &Season::kind); }

// Festivals are counted from day 0 of 1970, so nothing has to be stored. On day 20000 the
// remainder is 8, which gives day 19992 as the start; on that ninth day all four activities run.
int festivalStart() { return World::today() - World::today() % FestivalDays; }

bool isRunning(int kind) {
    const Season& season = seasonOf(kind);
    const int day = World::today() - festivalStart();
    return day >= season.firstDay && day <= season.lastDay;
}

// Holds what is claimed by the day. Of the goals, only those of DailyRecharge are entered here;
// claimsOf() makes the choice.
struct DailyClaims {
    static constexpr const char* Key = "activity claims";

    std::set<int> meals;
    bool monthCard = false;
    std::set<int> goals;

    void fields(Archive& a) { a(meals, monthCard, goals); }
};

// Goals of the other kinds are entered here. Nothing in these handlers removes them, so a new
// festival does not open them again.
struct LastingClaims {
    static constexpr const char* Key = "lasting activity claims";

    std::set<int> goals;
    int mailedCents = 0;  // The recharge total up to which gifts have been sent.

    void fields(Archive& a) { a(goals, mailedCents); }
};

// One is served before noon, and one after.
int currentMeal() { return World::secondsUntilTomorrow() > SecondsPerDay / 2 ? 0 : 1; }

// At noon exactly 43200 seconds are left, which is not more than half a day, so the second meal is
// already on.
bool mealWaits(const Role& role) { return !role.daily<DailyClaims>().meals.contains(currentMeal()); }

void takeMeal(Call& call) {
    // The insertion is both the test and the claim: `second` is false when this meal was in the
    // set before.
    if (!call.role.daily<DailyClaims>().meals.insert(currentMeal()).second) return call.refuse(status::AlreadyClaimed);
    call.role.grant({Reward::Stamina, MealStamina});
    call.out.i32(call.role.profile().stamina);
}

void listActivities(Call& call) {
    // `Types` comes last and so equals the number of entries, which is sent as the list's count.
    // An activity added to the enum must also be written below, or the count and the entries
    // disagree.
    enum Type { Tourney, Fusion, Stamina, Carnival, Types };
    call.out.i8(Types).i32(Tourney).str("Tourney").i8(false).i32(Carnival).str("Carnival").i8(false);
    call.out.i32(Fusion).str("Fusion").i8(true).i32(Stamina).str("Free stamina").i8(mealWaits(call.role));
}

void showMonthCard(Call& call) {
    enum State { None, Claimable, Claimed };
    const int days = call.role.state<MonthCard>().daysLeft();
    // Without days left the state is None, even if today's share was claimed earlier.
    call.out.i32(days).i8(days == 0 ? None : call.role.daily<DailyClaims>().monthCard ? Claimed : Claimable);
}

void claimMonthCard(Call& call) {
    if (call.role.state<MonthCard>().daysLeft() == 0) return call.refuse(status::NotNow);
    // Sets the flag and tests its old value in one step, so only the first claim of the day goes
    // on to the grant.
    if (std::exchange(call.role.daily<DailyClaims>().monthCard, true)) return call.refuse(status::AlreadyClaimed);
    call.role.grant({Reward::Premium, MonthCard::DailyPremium});
    call.out.i32(MonthCard::DailyPremium);
}

// `money` is a single currency, while the client gets a field for premium and one for coins;
// listGoals() fills the other with 0.
struct Goal {
    int id;
    Kind kind;
    int target;  // In cents, levels or days.
    Reward money;
    std::vector<Reward> items;
};

// The ids are what the saved claims hold, so giving a goal another id would make it claimable
// again. TotalRecharge has no goals, because its gifts go out by mail.
const std::vector<Goal> Goals{
    {11, DailyRecharge, 100, {Reward::Coins, 10000}, {Reward::item(prize::StaminaCake, 2)}},
    {12,
     DailyRecharge,
     1000,
     {Reward::Premium, 100},
     {Reward::item(prize::LargePotion, 2), Reward::item(prize::CutRuby)}},
    {13,
     DailyRecharge,
     3000,
     {Reward::Premium, 300},
     {Reward::item(prize::LargePotion, 6), Reward::item(prize::FineTopaz)}},
    {31, LevelUp, 8, {Reward::Coins, 8000}, {Reward::item(prize::SmallPotion, 10)}},
    {32, LevelUp, 18, {Reward::Premium, 100}, {Reward::item(prize::MediumPotion, 5), Reward::item(prize::Bouquet, 3)}},
    {33, LevelUp, 35, {Reward::Premium, 200}, {Reward::item(prize::LargePotion, 3), Reward::item(prize::CutRuby, 2)}},
    {34, LevelUp, 45, {Reward::Premium, 400}, {Reward::item(prize::LargePotion, 6), Reward::item(prize::RoyalRuby)}},
    {41, Login, 2, {Reward::Coins, 10000}, {Reward::item(prize::StaminaCake, 2)}},
    {42, Login, 3, {Reward::Premium, 80}, {Reward::item(prize::EnergyTea, 2), Reward::item(prize::PetSnack, 5)}},
    {43, Login, 7, {Reward::Premium, 200}, {Reward::item(prize::Tome, 2), Reward::item(prize::PearlNecklace, 3)}},
    {44, Login, 14, {Reward::Premium, 400}, {Reward::item(prize::LargePotion, 5), Reward::item(prize::FineTopaz)}},
};

// Whatever is neither a recharge nor a level counts as days logged in, so a goal of a new kind
// needs a branch of its own here.
int progressOf(const Role& role, const Goal& goal) {
    if (goal.kind == DailyRecharge) return role.daily<Recharged>().cents;
    return goal.kind == LevelUp ? role.profile().level : role.deeds(Deed::LogInOnADay);
}

// Gives the saved set itself and not a copy: claimGoal() records a claim by inserting into it.
std::set<int>& claimsOf(const Role& role, const Goal& goal) {
    return goal.kind == DailyRecharge ? role.daily<DailyClaims>().goals : role.state<LastingClaims>().goals;
}

int stateOf(const Role& role, const Goal& goal) {
    return claimState(progressOf(role, goal) >= goal.target, claimsOf(role, goal).contains(goal.id));
}

void festivalStates(Call& call) {
    call.out.list8(Calendar, [&](const Season& season) { call.out.i8(season.kind).i8(isRunning(season.kind)); });
}

void listGoals(Call& call) {
    const int kind = call.in.GetChar();
    // Must stand before seasonOf(), which cannot cope with a kind that is not in Calendar.
    if (kind < DailyRecharge || kind > Login) return call.refuse(status::BadRequest);
    // One festival follows the other here, so its goals stay.
    const Season& season = seasonOf(kind);
    // The day is 64 bits wide so that the product is too. In 32 bits it would overflow from day
    // 24856 on, as 24856 * 86400 is 2147558400.
    for (const int64_t day : {season.firstDay, season.lastDay})
        call.out.str(timeText((festivalStart() + day) * SecondsPerDay, "%d %b"));
    // For this kind the reply ends after the two dates, without even a count of goals.
    if (kind == TotalRecharge) return;

    // A copy, because the goals of other kinds are erased from it and list8() needs the exact size
    // to write its count.
    std::vector<Goal> goals = Goals;
    std::erase_if(goals, [kind](const Goal& goal) { return goal.kind != kind; });
    call.out.list8(goals, [&](const Goal& goal) {
        const auto amount = [&goal](Reward::Kind currency) {
            return goal.money.kind == currency ? goal.money.count : 0;
        };
        // Progress is shown no higher than the target: a level 20 role sees 18 of 18 for goal 32.
        call.out.i32(goal.id).i32(std::min(progressOf(call.role, goal), goal.target)).i32(goal.target);
        call.out.i8(stateOf(call.role, goal)).i32(amount(Reward::Premium)).i32(amount(Reward::Coins));
        call.out.list8(goal.items, [&](const Reward& item) { call.out.i32(item.id).i16(item.count); });
    });
}

void claimGoal(Call& call) {
    // The test against the end comes first below, as the other two conditions look into the goal
    // that was found.
    const auto goal = std::ranges::find(Goals, call.in.GetInt(), &Goal::id);
    if (goal == Goals.end() || !isRunning(goal->kind) || progressOf(call.role, *goal) < goal->target)
        return call.refuse(status::NotNow);
    // Comes after the checks on season and progress, so AlreadyClaimed is told only for a goal
    // that could otherwise be claimed now.
    if (!claimsOf(call.role, *goal).insert(goal->id).second) return call.refuse(status::AlreadyClaimed);
    call.role.grant(goal->money);
    call.role.grant(goal->items);
    // Read after both grants, so these are the new balances.
    call.out.i32(call.role.profile().premium).i32(call.role.profile().coins);
}

// One waiting goal is enough, and however many wait, a single push goes out for the kind.
void pushDot(const Role& role, Kind kind) {
    const auto waits = [&](const Goal& goal) {
        return goal.kind == kind && stateOf(role, goal) == claimState(true, false);
    };
    if (isRunning(kind) && std::ranges::any_of(Goals, waits)) role.push(push::ActivityRedDot, Writer().i8(kind), PendingPush::AfterReply);
}

// No reply carries these: the pages of the first gift and of the total recharge picture them, and a journey compares.
void mailRechargeGifts(const Role& role) {
    // The smallest possible total, so a first payment of any size reaches it.
    constexpr int FirstGiftCents = 1;
    static const std::map<int, std::vector<Reward>> GiftsByCents{
        {FirstGiftCents, {{Reward::Premium, 100}, {Reward::Coins, 50000}, Reward::item(prize::LargePotion, 3)}},
        {2000, {{Reward::Premium, 200}}},
        {5000, {{Reward::Premium, 600}}},
        {10000, {{Reward::Premium, 1500}}},
    };
    const int total = role.state<Recharged>().cents;
    // Moves the mark up to the new total and keeps the old one for the loop. As the mark is saved,
    // a threshold that has been passed is not rewarded again.
    const int before = std::exchange(role.state<LastingClaims>().mailedCents, total);
    for (const auto& [cents, gifts] : GiftsByCents) {
        // Takes the thresholds above the old total and up to the new one. Going from 1500 to 6000
        // cents sends the gifts for 2000 and 5000; the first was sent before, and 10000 is still
        // ahead.
        if (cents <= before || cents > total) continue;
        const std::string reason =
            cents == FirstGiftCents ? "For your first recharge" : fmt::format("For recharging ${} in all", cents / 100);
        sendMail(role, {Mail::Parcel, "A thank-you", reason, "Your heroines thank you for your support.", gifts});
    }
}

// Both steps for a recharge read the stored totals, so the payment has to be in them before this
// deed is reported.
void onDeed(Role& role, Deed deed, int) {
    if (deed == Deed::GainLevel) pushDot(role, LevelUp);
    if (deed != Deed::Recharge) return;
    pushDot(role, DailyRecharge);
    mailRechargeGifts(role);
}

const Feature activities("activities", [](Registry& on) {
    on.request(ListActivities, listActivities);
    on.request(TakeMeal, takeMeal);
    on.request(ShowMonthCard, showMonthCard);
    on.request(ClaimMonthCard, claimMonthCard);
    on.request(FestivalStates, festivalStates);
    on.request(ListGoals, listGoals);
    on.request(ClaimGoal, claimGoal);
    on.deed(onDeed);
    on.redDots([](Role& role, RedDots& dots) { dots.freeStamina = mealWaits(role); });
    on.login([](Role& role) {
        // TotalRecharge is left out because it has no goals that could wait.
        for (const Kind kind : {DailyRecharge, LevelUp, Login}) pushDot(role, kind);
    });
});

}  // namespace

}  // namespace server
