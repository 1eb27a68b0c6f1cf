/*
 * Keeps an ordered list of the inner panel's children and sets them in a row or column. Changes to
 * the items, margin, alignment or size only mark the layout as due, and refresh() does it once
 * before the next update, drawing or scroll. PageView turns pages by scrolling to whole items.
 */
#include "engine/widgets/ListView.h"

namespace eng {

// The items are left out, since they belong to `other`; clones enter the new list through
// adoptClone().
ListView::ListView(const ListView& other) : ScrollView(other), _margin(other._margin), _alignment(other._alignment) {}

Ref<ListView> ListView::create(Size size) {
    const Ref<ListView> list = make<ListView>();
    list->setSize(size);
    return list;
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    addChild(item);
    _items.insert(_items.begin() + std::clamp(index, 0, itemCount()), item);
    requestLayout();
}

void ListView::removeItem(int index) {
    if (Widget* found = item(index)) found->removeFromParent();
}

void ListView::onItemRemoved(Node& item) {
    // The inner panel reports a child it has lost, so the plain pointer goes whichever call
    // removed the item.
    std::erase(_items, &item);
    requestLayout();
}

int ListView::indexOf(const Node* item) const {
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ListView::setItemMargin(float margin) {
    _margin = margin;
    requestLayout();
}

void ListView::setItemAlignment(float alignment) {
    _alignment = alignment;
    requestLayout();
}

void ListView::setSize(Size size) {
    ScrollView::setSize(size);
    requestLayout();
}

void ListView::scrollToItem(int index, float seconds) {
    refresh();
    const Widget* target = item(index);
    // With a view 300 high and an item whose top is at 800, y is -500, which puts that top at the
    // view's upper edge.
    if (target) scrollTo({-target->bounds().x, height() - target->bounds().top()}, seconds);
}

void ListView::refresh() {
    if (!std::exchange(_needsLayout, false)) return;
    const bool across = direction() == ScrollDirection::Horizontal;
    const auto lengthOf = [&](const Rect& box) { return (across ? box.width : box.height) + _margin; };

    // Starts one margin short because the last item has no gap after it: three items of 100 with
    // margin 10 give 320.
    float length = -_margin;
    for (const Widget* item : _items) length += lengthOf(item->bounds());
    setInnerSize(across ? Size{length, 0} : Size{0, length});

    float done = 0;
    for (Widget* item : _items) {
        const Rect box = item->bounds();
        const Vec2 corner = across ? Vec2(done, (height() - box.height) * _alignment)
                                   : Vec2((width() - box.width) * _alignment, container().height() - done - box.height);
        // Moves by the difference between the box's corners, so the item's anchor does not matter.
        item->setPosition(item->position() + corner - box.origin());
        done += lengthOf(box);
    }
}

Panel* PageView::addPage(Widget* content) {
    Panel* page = pushItem(Panel::create(size()));
    page->addChild(content);
    return page;
}

void PageView::scrollToPage(int page) {
    constexpr float TurnSeconds = 0.25f;
    if (item(page)) scrollToItem(_page = page, TurnSeconds);
}

void PageView::jumpToPage(int page) {
    if (item(page)) scrollToItem(_page = page);
}

void PageView::onRelease(Vec2 travel, Vec2 velocity) {
    constexpr float TurningShare = 0.2f;  // of the width
    constexpr float FlickSpeed = 400;
    // In a view 300 wide, a slow drag of -70 passes the 60 needed and goes to the next page; one
    // of -50 glides back.
    const bool turns = std::abs(travel.x) > width() * TurningShare || std::abs(velocity.x) > FlickSpeed;
    const int wanted = currentPage() + (turns ? (travel.x < 0 ? 1 : -1) : 0);
    scrollToPage(item(wanted) ? wanted : currentPage());
}

void PageView::onArrive() {
    // The copy keeps the function alive if it sets another callback while it runs.
    if (const auto callback = _onTurn) callback(currentPage());
}

void PageView::onItemRemoved(Node& item) {
    // The base must drop the item first, as currentPage() clamps to the new count.
    ListView::onItemRemoved(item);
    _page = currentPage();
}

}  // namespace eng
