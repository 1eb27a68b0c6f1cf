/*
 * Draws the daily board from the data it is given and reports taps on dice and chests through two
 * callbacks. It sends no requests and changes no board data: show() redraws everything, and
 * setBaoXiangDatas() redraws the chests alone. Dice, figure and chests are created on first need
 * and reused afterwards. The figure's walk continues between calls, one cell at a time, towards
 * the last position shown.
 */
#include "events/tasks/DiceBoard.h"

#include "data/MajorInfo.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "events/tasks/TaskRewards.h"
#include "events/tasks/TaskTags.h"
#include "ui/cast/Cast.h"

namespace {

namespace tag = task_tag;

// Chests past this number are not drawn.
constexpr int MostChests = 6;
constexpr int DieFaces = 6;
constexpr eng::Vec2 DiceCentre{280, 230};
constexpr float DiceGap = 80;
constexpr int FigureCard = 56;
constexpr float FigureScale = 0.5f;
constexpr float StepSeconds = 0.5f;
constexpr int InstantCompleteVip = 6;

// Asked with the cell being left, so the figure still faces left on the step from 10 to 11 and
// turns on the next.
bool facesLeft(int cell) { return cell >= 4 && cell <= 10; }

void offer(eng::Widget& button, bool offered) {
    button.setVisible(offered);
    button.setTouchEnabled(offered);
}

}  // namespace

// The panel is held by reference and the walk's callback captures this object, so the board must
// stay in place while its panel and figure are in use.
DiceBoard::DiceBoard(eng::Widget& panel, std::function<void()> onDieTap, std::function<void(int)> onChestTap)
    : _panel(panel), _onDieTap(std::move(onDieTap)), _onChestTap(std::move(onChestTap)) {}

void DiceBoard::show(const RenWuData& board, const std::vector<int>& diceValues) {
    showDice(board.diceCount == 2 ? 2 : 1, diceValues);
    _panel.get<eng::Text>(tag::RollsLeft).setNumber(board.rollsLeft);
    showFigure(board.position % Cells);
    showTask(board.task);
    setBaoXiangDatas(board);
}

void DiceBoard::showDice(int count, const std::vector<int>& values) {
    // Starts from the dice already made, so repeated calls add none.
    for (int index = std::ssize(_dice); index < count; ++index) {
        const auto die = eng::Armature::create("scenes/quorvel_renwu/rw_sezi.ExportJson", "rw_sezi");
        _dice.push_back(_panel.get(tag::Board).addChild(die, 0, tag::FirstDie + index));
        die->play("Animation1");
        listenForTaps(*die, _onDieTap);
    }
    for (int index = 0; eng::Armature * die : _dice) {
        // Values are used only when there is one for each die. Otherwise, or for a value outside 1
        // to 6, the first frame is held; a value of 6 holds frame 5.
        const int value = values.size() == _dice.size() ? values[index] : 0;
        die->holdAt(value >= 1 && value <= DieFaces ? value - 1 : 0);
        // Spreads the dice evenly about the centre: one stands at x = 280, two at 240 and 320.
        die->setPosition(DiceCentre + eng::Vec2(DiceGap * (index - (std::ssize(_dice) - 1) / 2.0f), 0));
        ++index;
    }
}

void DiceBoard::spinDice() {
    for (eng::Armature* die : _dice) die->play("Animation1");
}

eng::Vec2 DiceBoard::placeOf(int cell) const { return _panel.get(tag::FirstCell + cell).position() + eng::Vec2(0, 2); }

void DiceBoard::showFigure(int cell) {
    // A walk in progress reads the new target at its next step, so it is not started a second
    // time.
    _targetCell = cell;
    if (!_figure) {
        _figure = _panel.get(tag::Board).addChild(cast::fighter(FigureCard), 1);
        // The first call puts the figure straight on its cell; only later changes are walked.
        _figure->setPosition(placeOf(cell));
        _cell = cell;
    }
    if (!_walking) walk();
}

void DiceBoard::walk() {
    _figure->setScale({facesLeft(_cell) ? FigureScale : -FigureScale, FigureScale});
    _walking = _cell != _targetCell;
    const std::string movement = _walking ? "run" : "dai";
    // Starting the running movement again at each step would make it jerk, so it is played only on
    // a change.
    if (_figure->movementName() != movement) _figure->play(movement, eng::Armature::Loop::Forever);
    if (!_walking) return;
    _cell = (_cell + 1) % Cells;
    _figure->runAction(
        eng::act::sequence({eng::act::moveTo(StepSeconds, placeOf(_cell)), eng::act::call([this] { walk(); })}));
}

void DiceBoard::showTask(const DailyTask& task) {
    _panel.get(tag::NoTask).setVisible(task.taskId == 0);
    eng::Node& sheet = _panel.get(tag::Task);
    sheet.setVisible(task.taskId != 0);
    if (task.taskId == 0) return;

    const bool privileged = MajorInfo::getInstance()->vip >= InstantCompleteVip;
    // Paying to finish what is finished would only waste the price.
    sheet.get(tag::InstantOffer).setVisible(privileged && !task.done);
    sheet.get<eng::Widget>(tag::InstantComplete).setTouchEnabled(privileged);
    sheet.get<eng::Text>(tag::TaskName).setText(task.taskName);
    sheet.get<eng::Text>(tag::TaskText).setText(task.taskText);
    sheet.get<eng::Text>(tag::TaskProgress).setText(task.progress);
    // A finished task can only be claimed; an unfinished one can be gone to or skipped.
    offer(sheet.get<eng::Widget>(tag::ClaimTask), task.done);
    offer(sheet.get<eng::Widget>(tag::Go), !task.done);
    offer(sheet.get<eng::Widget>(tag::Skip), !task.done);
    daoJuLayout(sheet.get<eng::ListView>(tag::TaskRewards), task.rewards, RewardCell::OfTask);
}

void DiceBoard::setBaoXiangDatas(const RenWuData& board) {
    eng::Node& way = _panel.get(tag::Chests);
    const int count = std::min<int>(std::ssize(board.chests), MostChests);
    for (int index = std::ssize(_chests); index < count; ++index) {
        _chests.push_back(way.addChild(Chest::create(), 0, Chest::FirstTag + index));
        _chests.back()->setPosition({(index + 1) * Chest::Spacing, 10});
    }

    // True until the first chest still ahead, so it splits the way into a passed part and the
    // rest.
    bool behind = true;
    for (int index = 0; index < count; ++index) {
        const int state = board.chests[index].state;
        // Taken before the flag changes, so only the first chest ahead gets the partial bar. At
        // position 6, with two chests passed and two ahead, the bars show 100, 100, 600 / 13 = 46
        // and 0.
        const int lapPercent = behind ? board.position * 100 / (Cells - 1) : 0;
        behind = behind && state != BaoXiangData::Ahead;
        way.get<eng::LoadingBar>(tag::FirstChestBar + index).setPercent(behind ? 100 : lapPercent);
        way.get(tag::FirstChestMark + index).setVisible(behind);

        Chest& chest = *_chests[index];
        if (!behind) {
            chest.showShut();
        } else if (state == BaoXiangData::Claimable) {
            // The chest bursts open at the tap, before the server answers; the next redraw sets it
            // by its state again.
            chest.showReady([this, index] {
                _chests[index]->burstOpen();
                _onChestTap(index);
            });
        } else {
            chest.showOpen();
        }
    }
}
