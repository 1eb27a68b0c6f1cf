/*
 * Shows one stage and turns its buttons into requests. Taps of the panel and of the sweep view
 * both arrive in buttonCallback, and the replies in socketEventHandler, which changes _stage and
 * draws the panel again from it. A sweep goes from beginSweeps through sendSweeps to showSweeps;
 * when the server wants payment, offerPaidSweeps asks the player and sends it again as paid.
 * _sweepCount keeps its number along this path.
 */
#include "modes/stages/PopupMapInfo.h"

#include "battle/BattleEntry.h"
#include "data/ConstantsLoader.h"
#include "data/PushStores.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "guide/NewbieGuide.h"
#include "modes/stages/StageRules.h"
#include "modes/stages/SweepView.h"
#include "ui/cast/Cast.h"
#include "ui/items/Items.h"
#include "ui/popups/MessageBoxTest.h"

namespace text_id {
enum { PayForSweeps = 116, AttemptsRemain = 139, ManySweepsNeedVip = 179, ResetNeedsVip = 180, SweepNeedsLevel = 181 };
}

namespace {

namespace tag {
enum {
    Power = 27,
    Stamina = 29,
    Rewards = 30,
    Fight = 31,
    Close = 32,
    Name = 33,
    StarHint = 36,
    FreeSweepGroup = 37,
    FreeSweeps = 38,
    ManySweeps = 39,
    OneSweep = 40,
    Reset = 41,
    Stars = 106,
    SweepAgain = 202,
    CloseSweeps = 203,
    Attempts = 211,
    AttemptsCaption = 274,
    Description = 300,
    BossName = 301,
};
// Listed from the first star to the last, since refreshSytleView uses the index as the star's
// number.
constexpr int StarCovers[stages::MostStars] = {108, 110, 112};
}  // namespace tag

constexpr int SweepLevel = 10;
constexpr int ManySweepsVip = 1;
constexpr int ResetVip = 5;

constexpr eng::Vec2 BossPoint{160, 280};
constexpr float BossScale = 0.8f;
constexpr int BossFrame = 1;
constexpr eng::Size RewardSize{76, 76};
constexpr int SweepViewZOrder = 100;

// The tutorial has two fights; after a restart it resumes behind the one that was started.
constexpr int StepAfterFirstFight = 26;
constexpr int StepAfterSecondFight = 41;
constexpr int LastStepWithFight = 36;

// A type that is neither weapon nor goods is taken as a soul.
Item rewardItem(const data_items& reward) {
    if (reward.type == data_items::Weapon) return items::weapon(reward.id);
    return reward.type == data_items::Goods ? items::goods(reward.id) : items::soul(reward.id);
}

}  // namespace

// An id without a row leaves _row null. The popup then shows no texts, boss or rewards, and has
// the offers of a plain stage.
PopupMapInfo::PopupMapInfo(const game_data_pass& stage) : _stage(stage), _row(ConstantsLoader::passConf(stage.id)) {}

void PopupMapInfo::loadSource() {
    // Comes first, because the other two steps write into the panel's widgets.
    _panel = &loadPanel("scenes/quorvel_pass/quorvel_pass_4.ExportJson",
                        [this](eng::Widget& button) { buttonCallback(button); });
    if (_row) showStageRow();
    refreshSytleView();
}

// Needs _row, which loadSource checks.
void PopupMapInfo::showStageRow() {
    _panel->get<eng::Text>(tag::Name).setText(_row->name);
    _panel->get<eng::Text>(tag::Description).setText(_row->description);
    _panel->get<eng::Text>(tag::Stamina).setNumber(_row->staminaCost);
    _panel->get<eng::Text>(tag::Power).setNumber(_row->recommendedPower);
    createRewardListICONS();

    // The first enemy stands for the stage as its boss. An empty list leaves out both name and
    // picture.
    const std::vector<int> enemies = sheet::numbers(_row->enemyIds);
    if (enemies.empty()) return;
    _panel->get<eng::Text>(tag::BossName).setText(items::card(enemies.front()).name);
    eng::Armature* boss = _panel->addChild(cast::showcase(enemies.front()));
    boss->play("Animation3");
    // Holds the movement just started, so the boss is a still picture.
    boss->holdAt(BossFrame);
    boss->setPosition(BossPoint);
    boss->setScale(BossScale);
}

void PopupMapInfo::createRewardListICONS() {
    auto& list = _panel->get<eng::ListView>(tag::Rewards);
    for (const data_items& reward : stages::possibleRewards(*_row)) {
        const Item item = rewardItem(reward);
        // A reward that yields no item gets no slot, so the list has no gaps.
        if (!item) continue;
        eng::ImageView* slot = list.pushItem(eng::ImageView::create());
        slot->setSize(RewardSize);
        items::dress(*slot, item);
    }
}

void PopupMapInfo::refreshSytleView() {
    const stages::Offers offers = stages::offersOf(_row ? _row->mode : dic_data_pass::Plain, _stage.stars);
    const auto show = [this](bool shown, std::initializer_list<int> tags) {
        for (const int tag : tags) _panel->get(tag).setVisible(shown);
    };
    show(offers.stars, {tag::Stars, tag::StarHint});
    show(offers.freeSweeps, {tag::FreeSweepGroup});
    show(offers.oneSweep, {tag::OneSweep});
    show(offers.manySweeps, {tag::ManySweeps});
    show(offers.attempts, {tag::AttemptsCaption, tag::Attempts, tag::Reset});
    // With two stars on an open stage, indexes 0 and 1 are uncovered and index 2 keeps its cover.
    // A stage that is not open has all of them covered.
    for (int star = 0; star < stages::MostStars; ++star)
        show(!_stage.open || star >= _stage.stars, {tag::StarCovers[star]});
    _panel->get<eng::Text>(tag::FreeSweeps).setNumber(_stage.freeSweepsLeft);
    _panel->get<eng::Text>(tag::Attempts).setNumber(_stage.attemptsLeft);
}

void PopupMapInfo::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Fight: fight(); break;
    case tag::OneSweep: beginSweeps(1); break;
    case tag::ManySweeps: beginSweeps(stages::ManySweeps); break;
    // Repeats the last count, again as unpaid, so that the server decides anew whether free sweeps
    // are left. The checks of beginSweeps are not repeated.
    case tag::SweepAgain: sendSweeps(false); break;
    case tag::CloseSweeps: closeSweeps(); break;
    case tag::Reset: reset(); break;
    case tag::Close: quit(); break;
    }
}

void PopupMapInfo::fight() {
    request(Command::StageFight, _stage.id);
    const int step = MajorInfo::getInstance()->guideStep;
    // Steps 1 to 25 resume at 26 and steps 26 to 36 at 41. Outside 1 to 36 no step is saved.
    if (step >= 1 && step <= LastStepWithFight)
        NewbieGuide::SaveBackStep(step < StepAfterFirstFight ? StepAfterFirstFight : StepAfterSecondFight);
}

void PopupMapInfo::reset() {
    // A reset is asked for only once the attempts are used up; after that the VIP level decides.
    if (_stage.attemptsLeft > 0) return routes::showToast(lang::text(text_id::AttemptsRemain));
    if (MajorInfo::getInstance()->vip < ResetVip) return routes::showToast(lang::text(text_id::ResetNeedsVip));
    request(Command::StageReset, _stage.id);
}

void PopupMapInfo::beginSweeps(int count) {
    const MajorInfo& player = *MajorInfo::getInstance();
    // One sweep depends on the player's level, several on the VIP level alone: at level 12 with
    // VIP 0, one is allowed and several are not.
    if (count == 1 && player.level < SweepLevel) return routes::showToast(lang::text(text_id::SweepNeedsLevel));
    if (count > 1 && player.vip < ManySweepsVip) return routes::showToast(lang::text(text_id::ManySweepsNeedVip));
    _sweepCount = count;
    sendSweeps(false);
}

void PopupMapInfo::sendSweeps(bool paid) {
    // Both values travel as single bytes, so the count has to stay within 127.
    request(Command::StageSweep, _stage.id, static_cast<int8_t>(_sweepCount), static_cast<int8_t>(paid));
}

void PopupMapInfo::offerPaidSweeps() {
    // For 10 sweeps with 4 free ones left, 6 are paid; at a price of 5 the question names 30.
    const int paid = stages::paidSweeps(_sweepCount, _stage.freeSweepsLeft);
    const int price = paid * MajorInfo::getInstance()->sweepPrice;
    MessageBoxTest::ask(this, lang::format(text_id::PayForSweeps, price, paid), [this] { sendSweeps(true); });
}

void PopupMapInfo::socketEventHandler(RecvPackage* reply) {
    // This status calls for a question rather than an error, so it is caught before accept. As
    // accept is not reached, the waiting sign is taken down here.
    if (reply->GetCommand() == replyTo(Command::StageSweep) && reply->GetStatus() == SweepMustBePaid) {
        hideWaiting();
        return offerPaidSweeps();
    }
    switch (accept(reply)) {
    case replyTo(Command::StageFight): battle::openStage(_stage.id, _stage.stars == 0, reply->GetBuffer()); break;
    case replyTo(Command::StageSweep):
        if (auto swept = parse(reply, readSweep)) showSweeps(*swept);
        break;
    case replyTo(Command::StageReset):
        // The reader fills a copy of _stage, so fields that the reply does not carry survive, and
        // a failed parse changes nothing.
        if (auto stage = parse(reply, [this](ReadBuffer& body) { return readStageReset(body, _stage); })) {
            _stage = *stage;
            refreshSytleView();
        }
        break;
    }
}

void PopupMapInfo::showSweeps(const SweepReply& reply) {
    // Made at the first reply and reused afterwards, as closeSweeps only hides it.
    if (!_sweepView) {
        _sweepView =
            addChild(eng::make<SweepView>([this](eng::Widget& button) { buttonCallback(button); }), SweepViewZOrder);
    }
    _sweepView->setVisible(true);
    _sweepView->showRewards(reply.rewards);
    SpaceShopMgr::getInstance()->setAlreadyUpdate();

    // The reply brings the new counts, not differences. The panel is brought up to date before it
    // is hidden, ready for closeSweeps to show it again.
    _stage.freeSweepsLeft = reply.freeSweepsLeft;
    _stage.attemptsLeft = reply.attemptsLeft;
    refreshSytleView();
    _panel->setVisible(false);

    // Stamina is charged for the whole request: 10 sweeps at 6 cost 60. Without a row nothing is
    // deducted.
    stages::applySweeps(*MajorInfo::getInstance(), reply, _row ? _row->staminaCost * _sweepCount : 0);
    serviceMajor::getInstance()->setMajor();
}

// Needs the sweep view, so it can follow only after showSweeps has made one.
void PopupMapInfo::closeSweeps() {
    _sweepView->setVisible(false);
    _panel->setVisible(true);
}
