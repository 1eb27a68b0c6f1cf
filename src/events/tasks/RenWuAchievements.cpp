// The achievement half of the tasks screen.
#include "core/StudioUtils.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "events/tasks/RenWuLayer.h"
#include "events/tasks/TaskRewards.h"
#include "events/tasks/TaskTags.h"
#include "ui/effects/ObjectFell.h"
#include "ui/effects/effectsMgr.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/ScrollBar.h"

namespace text_id {
enum { AchievementNotDone = 101 };
}

namespace {

namespace tag {
enum { Icon = 11, Name = 12, Description = 13, Progress = 14, Rewards = 15, Claim = 16, Ground = 101, Shower = 51517 };
}

// One step of the bounce: a vertical move relative to the step before, and how long it takes.
struct Hop {
    float rise;
    float seconds;
};

constexpr int LiftedIconZOrder = 50;
constexpr float Frame = 1 / 24.0f;
// The rises add up to 0, so the icon ends where it began. It peaks 13.2 above that after the
// second step, and the whole takes 28 frames, about 1.17 seconds.
constexpr Hop Bounce[] = {{12, 3 * Frame},   {1.2f, 2 * Frame},  {-4, Frame},        {-14, 2 * Frame},
                          {-1.8f, Frame},    {1.5f, 2 * Frame},  {5.4f, 2 * Frame},  {2.1f, 2 * Frame},
                          {0.6f, 2 * Frame}, {-0.3f, 2 * Frame}, {-5.7f, 3 * Frame}, {0.3f, 2 * Frame},
                          {0.6f, 2 * Frame}, {2.1f, 2 * Frame}};

}  // namespace

// Rebuilds the rows from _achievements. Each row's index must equal its achievement's, since the
// claim button carries only the index.
void RenWuLayer::showAchievements() {
    // The icon lifted by the last claim is dropped here, whether or not it bounced.
    if (_claimedIcon) _claimedIcon->removeFromParent();
    _claimedIcon = nullptr;
    // Highest first. Equal entries keep their order, so a follow-up put at the front by
    // achievementClaimed() stays ahead of its equals.
    std::ranges::stable_sort(_achievements, std::greater{}, &ChengJiuData::Sequence);
    _list->removeAllItems();
    for (int index = 0; index < std::ssize(_achievements); ++index) addAchievementRow(index);
    get(task_tag::NoAchievements).setVisible(_achievements.empty());
    if (_scrollBar) {
        _scrollBar->refreshScroll();
    } else {
        _scrollBar = addChild(ScrollBar::create(_list));
        // Only the first showing starts at the top; later ones leave the scroll position to the
        // bar's refresh.
        _list->jumpToPercent(0);
    }

    // The guide points at the first row's claim button, which is visible only when that
    // achievement is done.
    if (_achievements.empty() || !_achievements.front().done) return;
    // The rows must be laid out before the button's world position is read.
    _list->refresh();
    MajorInfo::getInstance()->showGuide({.screen = this,
                                         .point = _list->item(0)->get(tag::Claim).worldPosition(),
                                         .press = eng::guarded(this, [this] { claimAchievement(0); })});
}

void RenWuLayer::addAchievementRow(int index) {
    const ChengJiuData& achievement = _achievements[index];
    eng::Widget& row =
        *_list->pushItem(StudioUtils::widgetFromJsonFile("scenes/quorvel_renwu/quorvel_renwu_2.ExportJson"));
    row.setTag(index);
    row.get<eng::ImageView>(tag::Icon).setPicture(achievement.icon);
    row.get<eng::Text>(tag::Name).setText(achievement.name);
    row.get<eng::Text>(tag::Description).setText(achievement.description);
    row.get<eng::Text>(tag::Progress).setText(achievement.progress);
    row.get(tag::Progress).setVisible(!achievement.done);
    daoJuLayout(row.get<eng::ListView>(tag::Rewards), achievement.rewards, RewardCell::OfAchievement);
    if (achievement.done) row.get<eng::ImageView>(tag::Ground).setPicture("ui_rw11.png");

    auto& claim = row.get<eng::Widget>(tag::Claim);
    claim.setVisible(achievement.done);
    claim.onTap([this, index](eng::Widget&) { claimAchievement(index); });
}

// Takes the achievement out of the list at once and holds it in _claimed until the reply.
// achievementClaimed() clears it on success; otherwise socketEventHandler() puts it back.
void RenWuLayer::claimAchievement(int index) {
    // One claim at a time: removing a row leaves the later buttons with old indices until the list
    // is rebuilt, and this test ignores their taps meanwhile.
    if (_claimed || index >= std::ssize(_achievements)) return;
    if (!_achievements[index].done) return routes::showToast(lang::text(text_id::AchievementNotDone));
    // Tasks and achievements are claimed by the same command, so the reply is told apart by this.
    _claimKind = ClaimKind::Achievement;
    _claimed = _achievements[index];
    _achievements.erase(_achievements.begin() + index);
    // The row leaves the list at once. Its icon is kept where it stood, out of sight, since the next row takes its
    // place: only an item reward's bounce shows it.
    if (eng::Node* icon = _list->item(index)->find(tag::Icon)) {
        // Converted while the icon is still in its row, as its world position depends on its
        // parent.
        const eng::Vec2 at = toLocal(icon->worldPosition());
        // The reference keeps the icon alive while it changes parents and after its row is
        // removed.
        _claimedIcon = addChild(eng::Ref<eng::Node>(icon), LiftedIconZOrder);
        icon->setPosition(at);
        icon->setVisible(false);
    }
    _list->removeItem(index);
    request(Command::TaskClaim, _claimed->achieveId);
}

void RenWuLayer::achievementClaimed(const ClaimReply& claim) {
    constexpr int ShowerZOrder = 100;
    // Cleared first, so that socketEventHandler() does not return a claimed achievement to the
    // list.
    _claimed.reset();
    if (claim.next) _achievements.insert(_achievements.begin(), *claim.next);
    const std::string text = takeRewards(claim.rewards);

    // The first reward alone chooses the effect: an item followed by coins gets the bounce. With
    // no rewards the type is 0, and neither a message nor an effect is shown.
    const int type = claim.rewards.empty() ? 0 : claim.rewards.front().type;
    if (type == quorvel_daoju_data::Item) {
        routes::showToast(text, RewardToastSeconds);
        bounceClaimedIcon();
    } else if (type == quorvel_daoju_data::Premium || type == quorvel_daoju_data::Coins) {
        const FellType falling = type == quorvel_daoju_data::Coins ? FellType::Coins : FellType::Gems;
        addChild(ObjectFell::createScene(falling), ShowerZOrder, tag::Shower);
        const auto endShower = [this] {
            removeChildByTag(tag::Shower);
            MajorInfo::getInstance()->showGuide(this);
        };
        // Both ways of closing the message end the shower and let the guide go on.
        MessageBoxTest::tell(this, text, endShower, endShower);
    }
}

void RenWuLayer::bounceClaimedIcon() {
    constexpr int BlockerZOrder = 10000;
    eng::Node* icon = _claimedIcon;
    // With no icon the celebration never starts, so socketEventHandler() rebuilds the list
    // straight away.
    if (!icon) return;
    icon->setVisible(true);
    // Holds back the rebuild in socketEventHandler(), which would remove the icon in the middle of
    // its bounce.
    _celebrating = true;
    eng::Panel* blocker = addChild(eng::Panel::create(eng::windowSize()), BlockerZOrder);
    // Covers the window and takes the touches until the list has been rebuilt.
    blocker->setTouchEnabled(true);

    std::vector<eng::Ref<eng::Action>> steps;
    for (const Hop& hop : Bounce) steps.push_back(eng::act::moveBy(hop.seconds, {0, hop.rise}));
    steps.push_back(eng::act::call([this, icon, blocker] {
        effectsMgr::addParticle(icon->parent(), "particle/qianghua1.plist", icon->position())->setZOrder(2);
        effectsMgr::addParticle(icon->parent(), "particle/qianghua2.plist", icon->position())->setZOrder(1);
        // Leaves the particles a moment before the rebuild, which removes the icon. The flag is
        // cleared first, so later replies can redraw the list again.
        after(0.2f, [this, blocker] {
            _celebrating = false;
            showAchievements();
            blocker->removeFromParent();
        });
    }));
    icon->runAction(eng::act::sequence(std::move(steps)));
}
