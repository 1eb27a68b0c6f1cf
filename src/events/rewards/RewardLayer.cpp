/*
 * Joins a bar of tab buttons to the pages that createPage builds. A tab's tag is the key
 * throughout: it chooses the page, names it in _pages and finds the button that bears the red dot.
 * Taps reach selectTab as an index into Tabs, which turns it into a tag after which the page is
 * shown.
 */
#include "events/rewards/RewardLayer.h"

#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "events/rewards/CDKEY.h"
#include "events/rewards/OpenServiceReward.h"
#include "events/rewards/OpenSys.h"
#include "events/rewards/RewardQianDao.h"
#include "events/rewards/VIPGiftBag.h"
#include "events/tasks/RenWuLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/TabButton.h"

namespace text_id {
enum { OpeningIsOver = 182 };
}

namespace {

namespace tag {
enum { SignIn = 22, Tasks = 23, VipGifts = 90, Levels = 92, Opening = 94, GiftCode = 96, Layout = 12021 };
}

// The order sets the indexes, so Opening is 4. Sign-in has to stay first, because onEnter focuses
// index 0 and _currentTab starts there.
const std::vector<int> Tabs{tag::SignIn, tag::Tasks, tag::VipGifts, tag::Levels, tag::Opening, tag::GiftCode};

eng::Ref<eng::Node> createPage(int tab) {
    switch (tab) {
    case tag::SignIn: return eng::make<RewardQianDao>();
    case tag::VipGifts: return eng::make<VIPGiftBag>();
    case tag::Levels: return eng::make<OpenSys>(RewardListType::Levels);
    case tag::Opening: return eng::make<OpenServiceReward>(RewardListType::OpeningBoxes);
    case tag::GiftCode: return eng::make<CDKEY>();
    }
    // Tasks is the one tab without a case above. Both settings are made before the board is handed
    // over, so they hold by the time it enters the scene.
    const auto board = RenWuLayer::create();
    board->setTouchEnabled(false);
    board->rewardCentreMode = true;
    return board;
}

}  // namespace

void RewardLayer::onEnter() {
    BGMgr::addBG(this);
    _layout = &ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli.ExportJson",
                             [](eng::Widget&) { routes::showHub(); });
    _layout->setTag(tag::Layout);
    _tabs = TabButton::attach(*_layout, Tabs, [this](int index) { selectTab(index); });
    _tabs->setFocusedForItem(0);
    MyTipsNode::setRedTag(_layout->child(tag::SignIn), !sign_in::doneToday());
    MyTipsNode::setRedTag(_layout->child(tag::Tasks), (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::DailyTasks]);
    // Shown directly and not through selectTab, which would take away the red dot that was just
    // set on the sign-in tab.
    _pages.show(tag::SignIn, *_layout, [] { return createPage(tag::SignIn); });
    MajorInfo::getInstance()->showGuide(this);
}

void RewardLayer::selectTab(int index) {
    MajorInfo& player = *MajorInfo::getInstance();
    const int tab = Tabs[index];
    if (tab == tag::Opening && !player.openingRewardsOpen) {
        routes::showToast(lang::text(text_id::OpeningIsOver));
        // _currentTab still names the page on show, so the focus returns to it.
        return _tabs->setFocusedForItem(_currentTab);
    }
    _currentTab = index;
    _pages.show(tab, *_layout, [tab] { return createPage(tab); });
    // The dot goes as soon as the tab is visited, whether or not anything is claimed there.
    MyTipsNode::removeRedTag(_layout->child(tab));
    if (tab == tag::Tasks) player.showGuide(this);
}
