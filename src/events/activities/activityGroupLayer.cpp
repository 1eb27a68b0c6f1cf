/*
 * Builds a tabbed screen that holds one page at a time. Taps on the tab bar and on the layout's
 * own buttons both end in buttonEventSelector, which leaves the screen, refuses with a toast or
 * swaps the page. The button's tag is the common key, and _currentTab is the index of the page on
 * show, to which a refused tap returns the focus.
 */
#include "events/activities/activityGroupLayer.h"

#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "events/activities/ActivityPages.h"
#include "heroines/fusion/fuseLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/TabButton.h"

namespace text_id {
enum { ComingSoon = 172 };
}

namespace {

namespace tag {
// The tab tags run without a gap from 262 to 267, so a tag less FirstGift is the tab's index. Keep
// this order equal to that of the list given to TabButton.
enum { Close = 147, FirstGift = 262, Tourney, FreeStamina, Carnival, Fusion, MonthCard };
}

eng::Ref<eng::Node> createPage(int tab) {
    switch (tab) {
    case tag::FreeStamina: return eng::make<activitySCWZLayer>();
    case tag::Fusion: return fuseLayer::create();
    case tag::MonthCard: return eng::make<activityYK>();
    // This is the first gift's page. Tourney and Carnival don't get here, as the selector turns
    // them away first.
    default: return eng::make<activitySCLBLayer>();
    }
}

}  // namespace

bool activityGroupLayer::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this)->setZOrder(-1);
    _layout = &ui::addLayout(*this, "scenes/quorvel_activity/quorvel_activity_1.ExportJson",
                             [this](eng::Widget& button) { buttonEventSelector(button.tag()); });
    _tabs = TabButton::attach(
        *_layout, {tag::FirstGift, tag::Tourney, tag::FreeStamina, tag::Carnival, tag::Fusion, tag::MonthCard},
        [this](int index) { buttonEventSelector(tag::FirstGift + index); });
    // Greyed, as events that have not begun; a tap says so.
    for (const int comingSoon : {tag::Tourney, tag::Carnival}) _layout->get<eng::Widget>(comingSoon).setBright(false);
    focusTab(_currentTab);
    showPage(tag::FirstGift + _currentTab);
    MajorInfo::getInstance()->showGuide(this);
    MyTipsNode::setRedTag(_layout->child(tag::FreeStamina),
                          (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::FreeStamina]);
    return true;
}

void activityGroupLayer::focusTab(int index) { _tabs->setFocusedForItem(index); }

void activityGroupLayer::buttonEventSelector(int buttonTag) {
    switch (buttonTag) {
    case tag::Close: routes::showHub(); break;
    case tag::Tourney:
    case tag::Carnival:
        routes::showToast(lang::text(text_id::ComingSoon));
        // The page has not changed, so the focus goes back to its tab.
        focusTab(_currentTab);
        break;
    case tag::FirstGift:
    case tag::FreeStamina:
    // These three also call the guide; the month card joins one step later and skips it.
    case tag::Fusion: MajorInfo::getInstance()->showGuide(this); [[fallthrough]];
    case tag::MonthCard:
        showPage(buttonTag);
        MyTipsNode::removeRedTag(_layout->child(buttonTag));
        break;
    }
}

void activityGroupLayer::showPage(int tab) {
    // The old page is removed, not hidden, so coming back to a tab builds a new page that enters
    // afresh and sends its requests again.
    if (_page) _page->removeFromParent();
    _page = addChild(createPage(tab));
    // Fusion, tag 266, gives index 4.
    _currentTab = tab - tag::FirstGift;
}
