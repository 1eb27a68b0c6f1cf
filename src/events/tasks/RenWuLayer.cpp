/*
 * Runs the tasks screen, with achievements on one tab and the daily board on the other, or the
 * daily board alone in reward centre mode. Buttons and board taps send requests;
 * socketEventHandler() applies each reply to the data held here and then redraws the part that is
 * visible. The drawing of the board is left to DiceBoard, which calls back on taps. Some facts
 * needed by a reply, such as the kind of claim and the chest being opened, are stored when the
 * request is sent.
 */
#include "events/tasks/RenWuLayer.h"

#include "base/Saturating.h"
#include "core/HelpData.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/PlayerRows.h"
#include "events/tasks/TaskRewards.h"
#include "events/tasks/TaskTags.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/TabButton.h"

namespace text_id {
enum { SkipForFree = 210, SkipForPremium = 211 };
}

namespace {

namespace tag = task_tag;

// In the order of the tags given to TabButton::attach(), whose index selectTab() receives.
enum Tab { AchievementTab, DailyTab };
// Compared with the task's goType, so the order matters: counting from 1, Pets is 3 and Shop is 6.
enum GoType { Heroines = 1, Stages, Pets, Ladder, Race, Shop };

constexpr int HelpId = 9999;
constexpr int DailyFeature = 3;
constexpr int InstantCompletePrice = 10;

MajorInfo& player() { return *MajorInfo::getInstance(); }

// Gives null for an unknown type and for pets that are not open yet; goToTask() then opens
// nothing.
routes::Screen createScreenOf(int goType) {
    switch (goType) {
    case Heroines: return routes::createHeroines();
    case Stages: return routes::createStageMap();
    case Pets: return player().functionOpen(feature::Pets) ? routes::createPets() : nullptr;
    case Ladder:
    case Race: return routes::createArena();
    case Shop: return routes::createShop();
    }
    return nullptr;
}

}  // namespace

void RenWuLayer::onEnter() {
    HelpData::getInstance()->showFigure(HelpId);
    RequestLayer::onEnter();
    // The widgets and the board must exist before a reply can be drawn.
    loadResources();
    request(rewardCentreMode ? Command::DailyBoard : Command::AchievementList);
}

void RenWuLayer::onExit() {
    RequestLayer::onExit();
    HelpData::getInstance()->hideFigure();
}

void RenWuLayer::loadResources() {
    if (!rewardCentreMode) BGMgr::addBG(this);
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_renwu/quorvel_renwu_1.ExportJson",
                                      [this](eng::Widget& button) { buttonCallback(button); });
    _tabs = TabButton::attach(root, {tag::AchievementTab, tag::DailyTab}, [this](int index) { selectTab(index); });
    _list = &root.get<eng::ListView>(tag::Achievements);
    _dailyPanel = &root.get<eng::Widget>(tag::DailyPanel);
    _board.emplace(
        *_dailyPanel, [this] { tapDie(); },
        [this](size_t index) {
            // The board keeps its drawn chests between updates, so the index is checked against
            // the present data.
            if (index >= _daily.chests.size()) return;
            _openingChest = index;
            // The server is told the chest's id; the index is kept for chestOpened().
            request(Command::OpenChest, static_cast<int8_t>(_daily.chests[index].id));
        });
    if (!rewardCentreMode) return;

    // The daily panel is moved out of the layout onto this layer, so it stays visible when the
    // layout is hidden below.
    addChild(_dailyPanel)->setVisible(true);
    _list->setVisible(false);
    root.setVisible(false);
}

void RenWuLayer::selectTab(int index) {
    const bool daily = index == DailyTab;
    // While the daily board is not open to the player, the focus goes back to the achievements and
    // the panels stay as they are.
    if (daily && !player().functionOpen(DailyFeature)) return _tabs->setFocusedForItem(AchievementTab);
    _list->setVisible(!daily);
    get(tag::ListBox).setVisible(!daily);
    _dailyPanel->setVisible(daily);
    if (!daily) return;
    // The flag is cleared as it is read, so returning to the tab does not ask for the board again.
    if (std::exchange(_dailyPending, false)) request(Command::DailyBoard);
    player().showGuide(this);
}

void RenWuLayer::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::InstantComplete: request(Command::TaskInstantComplete); break;
    case tag::Go: goToTask(); break;
    case tag::Roll: request(Command::RollDice); break;
    case tag::Skip: askToSkip(); break;
    case tag::ClaimTask:
        _claimKind = ClaimKind::Task;
        request(Command::TaskClaim, _daily.task.taskId);
        break;
    case tag::Close:
        // The parent is read here because it is no longer reachable after the removal below.
        player().showGuide(parent());
        routes::returnToHub(this);
        removeFromParent();
        break;
    }
}

void RenWuLayer::tapDie() {
    player().showGuide(this);
    // The dice spin only when a roll can be expected, with no task in hand and rolls left. The
    // request goes out in either case, and the next show() stops the spin.
    if (_daily.task.taskId == 0 && _daily.rollsLeft > 0) _board->spinDice();
    request(Command::RollDice);
}

void RenWuLayer::askToSkip() {
    const bool paid = _freeSkips <= 0;
    // Whether the skip is paid is fixed when the question is put, so the request agrees with the
    // text the player saw. With 2 free skips it sends 0, with none it sends 1.
    MessageBoxTest::tell(this,
                         paid ? lang::text(text_id::SkipForPremium) : lang::format(text_id::SkipForFree, _freeSkips),
                         [this, paid] { request(Command::TaskSkip, static_cast<int8_t>(paid)); });
}

// Puts the task's screen beside the parent, hides the parent and checks every half second whether
// that screen has gone. Then the board is asked for again, as the task may have progressed. With
// no screen to open, the first check already finds none.
void RenWuLayer::goToTask() {
    constexpr int ScreenTag = 1028, ScreenZOrder = 10;
    constexpr const char* ReturnCheck = "returnCheck";
    player().showGuide(this);
    if (const routes::Screen screen = createScreenOf(_daily.task.goType)) {
        parent()->parent()->addChild(screen, ScreenZOrder, ScreenTag);
        parent()->setVisible(false);
    }
    schedule(ReturnCheck, 0.5f, [this](float) {
        if (parent()->parent()->child(ScreenTag)) return;
        unschedule(ReturnCheck);
        request(Command::DailyBoard);
        parent()->setVisible(true);
    });
}

void RenWuLayer::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    applyReply(command, reply);
    // A claim still held after the reply was applied did not succeed, so it goes back into the
    // list. Its place at the end does not matter, since showAchievements() sorts.
    if (_claimed) _achievements.push_back(*std::exchange(_claimed, std::nullopt));

    if (!_dailyPanel->isVisible()) {
        if (!_celebrating) showAchievements();
    } else if (command != replyTo(Command::OpenChest)) {
        _board->show(_daily, _diceValues);
    }
}

void RenWuLayer::applyReply(int command, RecvPackage* reply) {
    switch (command) {
    case replyTo(Command::AchievementList):
        if (auto list = parse(reply, readAchievements)) _achievements = std::move(*list);
        break;
    case replyTo(Command::DailyBoard):
        if (const auto daily = parse(reply, readDailyBoard)) {
            _daily = daily->board;
            _freeSkips = daily->freeSkips;
        }
        break;
    case replyTo(Command::RollDice):
        if (auto roll = parse(reply, readRoll)) {
            // The roll's board replaces the whole of _daily, so the dice count in hand is copied
            // into it first.
            roll->board.diceCount = _daily.diceCount;
            _daily = roll->board;
            _diceValues = roll->dice;
        }
        break;
    case replyTo(Command::OpenChest):
        if (const auto goodsId = parse(reply, &ReadBuffer::GetInt)) chestOpened(*goodsId);
        // Runs even when the reply could not be read: the chest burst open at the tap, and this
        // shows it by its stored state.
        _board->setBaoXiangDatas(_daily);
        break;
    case replyTo(Command::TaskInstantComplete):
        if (const auto rewards = parse(reply, readTaskRewards)) {
            // The price is taken from the total held here, while the skip reply below brings the
            // new total itself.
            player().premium = saturatingSubtract(player().premium, InstantCompletePrice);
            routes::showToast(takeRewards(*rewards), RewardToastSeconds);
            _daily.task = {};
        }
        break;
    case replyTo(Command::TaskClaim):
        if (const auto claim = parse(reply, readTaskClaim)) {
            player().showGuide(this);
            _claimKind == ClaimKind::Task ? taskClaimed(*claim) : achievementClaimed(*claim);
        }
        break;
    case replyTo(Command::TaskSkip):
        if (const auto skip = parse(reply, readTaskSkip)) {
            _daily.task = skip->task;
            _freeSkips = skip->freeSkips;
            player().premium = skip->premium;
            serviceMajor::getInstance()->setMajor();
        }
        break;
    }
}

void RenWuLayer::chestOpened(int goodsId) {
    if (const Item goods = items::goods(goodsId)) routes::showToast(goods.name);
    // The board may have been replaced since the tap, so the stored index is checked again.
    if (_openingChest < _daily.chests.size()) _daily.chests[_openingChest].state = BaoXiangData::Opened;
}

void RenWuLayer::taskClaimed(const ClaimReply& claim) {
    const auto& next = claim.next;
    // With no next task an empty one is stored, and the board shows that there is none.
    _daily.task = next ? DailyTask::of(next->achieveId, next->done, next->progress) : DailyTask{};
    routes::showToast(takeRewards(claim.rewards), RewardToastSeconds);
}
