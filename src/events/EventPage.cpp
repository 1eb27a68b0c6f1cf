/*
 * Shared helpers for event pages, and the switching between kept pages. The host owns the pages
 * while the map holds weak references, so showing a tab can mean either reusing its page or
 * building it again.
 */
#include "events/EventPage.h"

#include "data/serviceMajor.h"
#include "ui/cast/Cast.h"

bool EventPage::init() {
    if (!RequestLayer::init()) return false;
    setTouchEnabled(false);
    return true;
}

void EventPage::addHostess(eng::Widget& layout, int cardId) {
    constexpr int SpotTag = 9500;
    layout.get(SpotTag).addChild(cast::showcase(cardId, 0, cast::Pose::Standing));
}

void EventPage::setTotals(int premium, int coins) {
    MajorInfo::getInstance()->premium = premium;
    MajorInfo::getInstance()->coins = coins;
    serviceMajor::getInstance()->setMajor();
}

void KeptPages::show(int tab, eng::Node& host, const Factory& makePage) {
    constexpr int ShownZOrder = 100;
    if (_current) {
        _current->setVisible(false);
        _current->setZOrder(0);
    }
    // The entry is empty on the tab's first use and after its page has gone; both cases build a
    // new page.
    if (!_pages[tab]) _pages[tab] = host.addChild(makePage());
    _current = _pages.at(tab);
    _current->setVisible(true);
    _current->setZOrder(ShownZOrder);
}

std::string amountText(const std::string& name, int count) { return formatText("%s*%d", name, count); }
