// Achievements, and the daily board with its dice, tasks and chests. Both count the role's deeds.
#include <fmt/format.h>

#include <utility>

#include "data/sheets/EventRows.h"
#include "server/core/Feature.h"
#include "server/model/Prizes.h"

namespace server {

namespace status {
enum { TaskInHand = 550, NoRollsLeft = 551, GoalNotReached = 552 };
}

namespace {

enum Command { ListAchievements = 500, ShowBoard, Roll, OpenChest, CompleteAtOnce, Claim, Skip };

constexpr int BoardCells = 14;
constexpr int DieFaces = 6;
constexpr int DailyRolls = 12;
constexpr int DailyFreeSkips = 3;
constexpr int SecondDieVip = 3;
constexpr int InstantCompleteVip = 6;
constexpr int ShortcutPrice = 10;  // Of a paid skip, and of completing a task at once.
// One for each lap of the board.
constexpr std::array ChestGoods{prize::MediumPotion, prize::StaminaCake, prize::CoinPurse,
                                prize::CutRuby,      prize::LargePotion, prize::FineTopaz};

struct TaskRule {
    Deed deed;
    // Counted from the moment the task is dealt, not over the role's whole life.
    int need;
    int fromLevel;
};

// By row of the task sheet.
const std::map<int, TaskRule> TaskRules{
    {1, {Deed::WinStage, 1, 1}},        {2, {Deed::WinStage, 3, 1}},      {3, {Deed::UsePotion, 1, 3}},
    {4, {Deed::UpgradeSkill, 1, 10}},   {5, {Deed::UpgradeWeapon, 2, 8}}, {6, {Deed::CareForPet, 1, 12}},
    {7, {Deed::ArenaFight, 1, 10}},     {8, {Deed::RaceFight, 1, 15}},    {9, {Deed::BuyInShop, 1, 5}},
    {10, {Deed::WinEliteStage, 1, 12}},
};

// Achievements that follow each other. The sheet's row of a step is the chain's key plus the step, from 1.
struct Chain {
    std::optional<Deed> deed;  // None: the role's level.
    // Totals, not additions: after the first win, step 2 of chain 100 asks for 10 wins in all.
    std::vector<int> needs;
};

// Splits a sheet id into chain and step: 1003 is step 3 of chain 1000. A chain can therefore have
// no more than 99 steps.
constexpr int IdsPerChain = 100;
const std::map<int, Chain> Chains{
    {100, {Deed::WinStage, {1, 10, 50, 200}}},  {200, {std::nullopt, {5, 15, 30, 50}}},
    {300, {Deed::GainCard, {4, 8, 12, 16}}},    {400, {Deed::UpgradeSkill, {3, 20, 100}}},
    {500, {Deed::UpgradeWeapon, {5, 30, 150}}}, {600, {Deed::ArenaFight, {1, 20, 100}}},
    {700, {Deed::DrawCard, {1, 20, 100}}},      {800, {Deed::FinishTask, {3, 30, 150}}},
    {900, {Deed::LogInOnADay, {3, 7, 30}}},     {1000, {Deed::WinEliteStage, {1, 10, 50}}},
};

struct Achievements {
    static constexpr const char* Key = "achievements";

    // Holds how many steps were claimed, in order from the first. A chain that is missing has none
    // claimed.
    std::map<int, int> claimedSteps;  // By chain.

    void fields(Archive& a) { a(claimedSteps); }
    void checkLoaded() { Archive::clampValues(claimedSteps, 0, Archive::MostTimes); }
};

// The day's state of the board. A roll needs taskId to be 0 and deals a task; finishing the task
// sets it back to 0, while skipping puts another in its place.
struct Board {
    static constexpr const char* Key = "task board";

    // All steps walked today, not the cell. At 30 the role has done 30 / 14 = 2 laps and stands on
    // cell 2.
    int steps = 0;
    int rolls = 0;
    // Counts skips that were not paid for. A refused try can bring it above the limit, which is
    // why freeSkips stops at 0.
    int skips = 0;
    int taskId = 0;
    int deedsBefore = 0;  // Only what is done after a task was dealt counts for it.
    std::set<int> openedChests;

    int laps() const { return steps / BoardCells; }
    int freeSkips() const { return std::max(0, DailyFreeSkips - skips); }
    void fields(Archive& a) { a(steps, rolls, skips, taskId, deedsBefore, openedChests); }
    void checkLoaded() {
        for (int* count : {&steps, &rolls, &skips, &deedsBefore}) *count = std::clamp(*count, 0, Archive::MostTimes);
    }
};

// How far a task or an achievement has come.
struct Goal {
    int id = 0;  // 0: none.
    int reached = 0;
    int need = 0;

    bool done() const { return id != 0 && reached >= need; }
};

// Without a goal the id 0 is all that is sent, so a reader must not expect the flag and the text.
// Progress is capped for display: 7 of 3 reads 3/3.
void writeGoal(Writer& out, const Goal& goal) {
    out.i32(goal.id);
    if (goal.id != 0) out.i8(goal.done()).str(fmt::format("{}/{}", std::min(goal.reached, goal.need), goal.need));
}

// Grants the rewards of a sheet's row, and lists them.
template <class Row>
void reward(Call& call, int id) {
    const auto* row = call.world.row<Row>(id);
    if (!row) return call.refuse(status::BadRequest);
    const std::vector<Reward> rewards = Reward::parseList(row->rewards);
    call.role.grant(rewards);
    call.out.list8(rewards, [&](const Reward& each) {
        // Items go out under this number; every other kind is sent by its own value.
        constexpr int ItemType = 3;
        call.out.i8(each.kind == Reward::Item ? ItemType : static_cast<int>(each.kind)).i32(each.id).i32(each.count);
    });
}

// The goal the role is working on in one chain. With one step of chain 100 claimed, it is id 102
// with a need of 10.
Goal nextOfChain(const Role& role, int key) {
    const Chain& chain = Chains.at(key);
    const auto& claimed = role.state<Achievements>().claimedSteps;
    const int step = claimed.contains(key) ? claimed.at(key) : 0;
    // Every step is claimed; the empty goal, with id 0, says so to the callers.
    if (step >= std::ssize(chain.needs)) return {};
    return {key + step + 1, chain.deed ? role.deeds(*chain.deed) : role.profile().level, chain.needs[step]};
}

std::vector<Goal> achievementsOf(const Role& role) {
    // Holds at most one goal for each chain, since a later step stays hidden until the one before
    // is claimed.
    std::vector<Goal> goals;
    for (const int key : std::views::keys(Chains)) {
        if (const Goal goal = nextOfChain(role, key); goal.id != 0) goals.push_back(goal);
    }
    return goals;
}

void listAchievements(Call& call) {
    call.out.list8(achievementsOf(call.role), [&](const Goal& goal) { writeGoal(call.out, goal); });
}

void claimAchievement(Call& call, int id) {
    const int key = id - id % IdsPerChain;
    if (!Chains.contains(key)) return call.refuse(status::BadRequest);
    const Goal goal = nextOfChain(call.role, key);
    // If 103 comes next, then 102 was claimed before, and in a finished chain every id counts as
    // claimed. Asking for 104 falls through to the next check, as steps cannot be jumped.
    if (goal.id == 0 || id < goal.id) return call.refuse(status::AlreadyClaimed);
    if (id != goal.id || !goal.done()) return call.refuse(status::GoalNotReached);

    // Must come before the second nextOfChain, which would otherwise return the step just claimed.
    // The client gets the following goal first and the rewards after it.
    ++call.role.state<Achievements>().claimedSteps[key];
    const Goal next = nextOfChain(call.role, key);
    call.out.i8(next.id != 0);
    if (next.id != 0) writeGoal(call.out, next);
    reward<dic_data_achieve>(call, id);
}

Goal taskOf(const Role& role) {
    const Board& board = role.daily<Board>();
    const auto rule = TaskRules.find(board.taskId);
    if (rule == TaskRules.end()) return {};
    // The role's deeds only grow, so progress is the difference: 40 wins when dealt and 42 now
    // make 2.
    return {board.taskId, role.deeds(rule->second.deed) - board.deedsBefore, rule->second.need};
}

// Never the task that is in hand.
void dealTask(Role& role) {
    Board& board = role.daily<Board>();
    std::vector<int> choices;
    for (const auto& [id, rule] : TaskRules) {
        if (id != board.taskId && role.profile().level >= rule.fromLevel) choices.push_back(id);
    }
    // Tasks 1 and 2 are both open from level 1, so even when one of them is in hand there is
    // another to pick.
    board.taskId = role.world().pick(choices);
    // Sets the starting mark for the new task's own deed. A stale mark from another deed would
    // give a wrong progress.
    board.deedsBefore = role.deeds(TaskRules.at(board.taskId).deed);
}

void finishTask(Call& call) {
    // The exchange clears the task and passes on its id in one step, so the board is ready for the
    // next roll. This does not look at progress; claim does that beforehand.
    reward<dic_data_task>(call, std::exchange(call.role.daily<Board>().taskId, 0));
    call.role.did(Deed::FinishTask);
}

int diceOf(const Role& role) { return role.profile().vip >= SecondDieVip ? 2 : 1; }

void writeBoard(Call& call, bool withDiceCount) {
    enum ChestState { Ahead, Claimable, Opened };
    const Board& board = call.role.daily<Board>();
    call.out.i8(board.steps % BoardCells);
    // roll leaves this byte out, as it has already sent the list of dice.
    if (withDiceCount) call.out.i8(diceOf(call.role));
    call.out.i32(DailyRolls - board.rolls);
    writeGoal(call.out, taskOf(call.role));
    call.out.list8(std::views::iota(1, static_cast<int>(ChestGoods.size()) + 1), [&](int chest) {
        // Chest n needs n laps. Opened is tested first, since an opened chest also meets the
        // condition for Claimable.
        call.out.i8(chest).i8(board.openedChests.contains(chest) ? Opened : chest <= board.laps() ? Claimable : Ahead);
    });
}

void showBoard(Call& call) {
    writeBoard(call, true);
    call.out.i8(call.role.daily<Board>().freeSkips());
}

void roll(Call& call) {
    Board& board = call.role.daily<Board>();
    if (board.taskId != 0) return call.refuse(status::TaskInHand);
    // Raised before the comparison, so the twelfth roll passes and the thirteenth is refused.
    if (++board.rolls > DailyRolls) return call.refuse(status::NoRollsLeft);
    call.out.list8(std::views::iota(0, diceOf(call.role)), [&](int) {
        const int value = call.world.random(1, DieFaces);
        // The steps are added while the list is being written, so the board can be sent only after
        // it.
        board.steps += value;
        call.out.i8(value);
    });
    dealTask(call.role);
    writeBoard(call, false);
}

void openChest(Call& call) {
    const int chest = call.in.GetChar();
    Board& board = call.role.daily<Board>();
    if (chest < 1 || chest > std::ssize(ChestGoods)) return call.refuse(status::BadRequest);
    if (chest > board.laps()) return call.refuse(status::GoalNotReached);
    // insert reports false when the chest was in the set already, so testing and marking are one
    // step.
    if (!board.openedChests.insert(chest).second) return call.refuse(status::AlreadyClaimed);
    call.role.grant(Reward::item(ChestGoods[chest - 1]));
    call.out.i32(ChestGoods[chest - 1]);
}

void completeAtOnce(Call& call) {
    // The role needs VIP level 6 and a task in hand, but the goal need not be reached.
    if (call.role.profile().vip < InstantCompleteVip || taskOf(call.role).id == 0) return call.refuse(status::NotNow);
    call.role.pay({Reward::Premium, ShortcutPrice});
    finishTask(call);
}

void claim(Call& call) {
    const int id = call.in.GetInt();
    // One command serves both kinds. Task ids run from 1 to 10 and achievement ids start at 101,
    // so an id says which is meant.
    if (!TaskRules.contains(id)) return claimAchievement(call, id);
    const Goal task = taskOf(call.role);
    if (task.id != id || !task.done()) return call.refuse(status::GoalNotReached);
    // Stands where claimAchievement sends its flag for a following goal.
    call.out.i8(false);  // The next task comes with the next roll.
    finishTask(call);
}

void skip(Call& call) {
    const bool paid = call.in.GetBool();
    Board& board = call.role.daily<Board>();
    if (board.taskId == 0) return call.refuse(status::NotNow);
    // A paid skip leaves the free ones untouched. Either way the new task comes without a roll,
    // and the role stays on its cell.
    if (paid)
        call.role.pay({Reward::Premium, ShortcutPrice});
    else if (++board.skips > DailyFreeSkips)
        return call.refuse(status::NoAttemptsLeft);
    dealTask(call.role);
    writeGoal(call.out, taskOf(call.role));
    call.out.i8(board.freeSkips()).i32(call.role.profile().premium);
}

void lightDots(Role& role, RedDots& dots) {
    const Board& board = role.daily<Board>();
    // Comparing numbers is enough, because only chests up to the laps done can have been opened.
    // The minimum matters after the sixth lap, when there are no more chests to wait for.
    const bool chestWaits = std::ssize(board.openedChests) < std::min<int>(board.laps(), ChestGoods.size());
    // With no task in hand, rolls that remain light the dot as well.
    dots.dailyTasks = chestWaits || taskOf(role).done() || (board.taskId == 0 && board.rolls < DailyRolls);
    dots.achievements = std::ranges::any_of(achievementsOf(role), &Goal::done);
}

const Feature tasks("tasks", [](Registry& on) {
    on.request(ListAchievements, listAchievements);
    on.request(ShowBoard, showBoard);
    on.request(Roll, roll);
    on.request(OpenChest, openChest);
    on.request(CompleteAtOnce, completeAtOnce);
    on.request(Claim, claim);
    on.request(Skip, skip);
    on.redDots(lightDots);
    on.veteran([](Role& role) {
        constexpr int StagesWon = 22;
        role.did(Deed::WinStage, StagesWon);
        // Makes 16 steps: one lap done and cell 2 of the next, so the first chest can be opened.
        role.daily<Board>().steps = BoardCells + 2;
    });
});

}  // namespace

}  // namespace server
