/*
 * Hangs an invisible touch listener on an icon and shows a tooltip in the running scene while the
 * finger stays down. The listener claims the touch, then relays its phases to the icon, so that
 * whatever lies beneath still hears them. The tooltip belongs to the scene and not to the icon, so
 * the listener has to close it when the touch slips or ends, or when the icon goes away.
 */
#include "ui/items/HotnessView.h"

#include "engine/app/Director.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"

namespace {

namespace tag {
enum { Text = 188, Icon = 189, HotSpot = 2000200 };
}
constexpr int TooltipZOrder = 1;
constexpr float SlipDistance = 30;

// An unseen child of the icon that takes its touches, so that a reused icon can drop or change its tooltip.
class HotSpot : public eng::Node {
public:
    HotSpot(std::string text, eng::Size inset) : _text(std::move(text)), _inset(inset) {
        addTouchListener({.began = [this](const eng::Touch& touch) { return press(touch); },
                          .moved = [this](const eng::Touch& touch) { slide(touch); },
                          .ended = [this](const eng::Touch& touch) { lift(eng::TouchPhase::Ended, touch); },
                          .cancelled = [this](const eng::Touch& touch) { lift(eng::TouchPhase::Cancelled, touch); }});
    }

private:
    // The cast holds because addHot() is what creates a hot spot, and it adds it to an ImageView.
    eng::Widget& icon() const { return static_cast<eng::Widget&>(*parent()); }

    bool press(const eng::Touch& touch) {
        // A touch beside the icon is left unclaimed, and no later phase of it arrives here.
        if (!icon().hitTest(touch.location)) return false;
        HotnessView::m_BeginPoint = touch.location;
        icon().relayTouch(eng::TouchPhase::Began, touch, nullptr);
        open();
        return true;
    }

    void slide(const eng::Touch& touch) {
        // Leaving the icon, or moving more than 30 points from the start, counts as a scroll. The
        // tooltip does not come back in the same touch, but the icon still hears the moves.
        if (!icon().hitTest(touch.location) || glm::distance(touch.location, HotnessView::m_BeginPoint) > SlipDistance)
            close();
        icon().relayTouch(eng::TouchPhase::Moved, touch, nullptr);
    }

    void lift(eng::TouchPhase phase, const eng::Touch& touch) {
        icon().relayTouch(phase, touch, nullptr);
        close();
    }

    void open() {
        eng::Widget& tooltip = ui::addLayout(*eng::director().runningScene(), "quorvel_common_8.ExportJson");
        _tooltip = &tooltip;
        tooltip.setTag(HotnessView::TooltipTag);
        tooltip.setZOrder(TooltipZOrder);
        tooltip.get<eng::Text>(tag::Text).setText(_text);
        copyIconInto(tooltip.get<eng::Widget>(tag::Icon));
        place(tooltip);
    }

    void copyIconInto(eng::Node& holder) const {
        eng::Widget* copy = holder.addChild(icon().clone());
        copy->setTouchEnabled(false);
        copy->setAnchor(eng::anchor::Middle);
        copy->setPosition(holder.size().centre());
        // Shrinks a large icon to the holder's width but never enlarges a small one: in a holder
        // 80 wide, a copy of 100 by 120 gets 80 / 120, and one of 60 by 50 gets 80 / 80 = 1.
        copy->setScale(holder.width() / std::max({copy->width(), copy->height(), holder.width()}));
    }

    // At the icon's top right corner, or on whichever side has room.
    void place(eng::Node& tooltip) const {
        const eng::Rect box = icon().worldBounds();
        const eng::Vec2 half = box.size().centre() - _inset.centre();
        const eng::Vec2 farCorner = box.centre() + half + tooltip.size().vec();
        // Each axis is 1 where the tooltip would pass the window's edge, else 0, and serves as the
        // anchor too. With a window 960 wide, an icon centred at 900, a half of 50 and a tooltip
        // 200 wide, 1150 is too far: the anchor becomes the right edge and the position 900 - 50 =
        // 850, so it spans 650 to 850.
        const eng::Vec2 flipped(farCorner.x > eng::windowSize().width, farCorner.y > eng::windowSize().height);
        tooltip.setAnchor(flipped);
        tooltip.setPosition(box.centre() + half * (1.0f - 2.0f * flipped));
    }

    void close() {
        if (_tooltip) _tooltip->removeFromParent();
    }
    // An icon removed under the finger gets no lift, so its tooltip is closed here.
    void onExit() override { close(); }

    std::string _text;
    eng::Size _inset;
    eng::Weak<eng::Node> _tooltip;
};

}  // namespace

void HotnessView::addHot(eng::ImageView* icon, const std::string& text, eng::Size inset) {
    // Removing the old hot spot first keeps a reused icon at one listener, and closes a tooltip
    // that is still open through onExit().
    icon->removeChildByTag(tag::HotSpot);
    if (!text.empty()) icon->addChild(eng::make<HotSpot>(text, inset), 0, tag::HotSpot);
}

void HotnessView::addHot(eng::ImageView* icon, hot_type type, int id) {
    // An id without a row has an empty description, and so clears the tooltip.
    switch (type) {
    case hot_type::Goods: return addHot(icon, items::goods(id).description);
    case hot_type::Soul: return addHot(icon, items::soul(id).description);
    case hot_type::Weapon: return addHot(icon, items::weapon(id).description);
    }
}
