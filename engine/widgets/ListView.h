#pragma once

#include "engine/widgets/ScrollView.h"

namespace eng {

// A scroll view that lines its items up, from the top or from the left, centred across its direction.
class ListView : public ScrollView {
public:
    ListView() = default;
    static Ref<ListView> create(Size size);

    template <class Pointer>
    auto pushItem(const Pointer& item) {
        insertItem(item, itemCount());
        return &*item;
    }
    void insertItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems() { removeAllChildren(); }

    int itemCount() const { return static_cast<int>(_items.size()); }
    // Null for an index outside the list.
    Widget* item(int index) const { return index >= 0 && index < itemCount() ? _items[index] : nullptr; }
    // -1 for a widget that is no item.
    int indexOf(const Node* item) const;
    const std::vector<Widget*>& items() const { return _items; }

    // The gap between two items.
    void setItemMargin(float margin);
    // Where items lie across the list: 0 at its left or bottom edge, 1 at the opposite one.
    void setItemAlignment(float alignment);
    // Brings the item to the start of the view, as far as the list can go.
    void scrollToItem(int index, float seconds = 0);

    // To be called after an item has changed its size.
    void requestLayout() { _needsLayout = true; }
    void refresh() override;
    void setSize(Size size) override;

protected:
    ListView(const ListView& other);

    Ref<Widget> copy() const override { return new ListView(*this); }
    void adoptClone(Ref<Widget> child) override { pushItem(child); }
    void onItemRemoved(Node& item) override;

private:
    std::vector<Widget*> _items;
    float _margin = 0;
    float _alignment = 0.5f;
    bool _needsLayout = false;
};

// A horizontal list of pages of its own size, which comes to rest on one of them.
class PageView : public ListView {
public:
    PageView() { setDirection(ScrollDirection::Horizontal); }

    // Puts the content at the bottom left of a new last page, and gives the page.
    Panel* addPage(Widget* content = nullptr);
    int pageCount() const { return itemCount(); }
    // The page that is shown, or that the view is on its way to.
    int currentPage() const { return std::clamp(_page, 0, std::max(0, pageCount() - 1)); }
    // Both ignore a page that does not exist.
    void scrollToPage(int page);
    void jumpToPage(int page);
    // Called when the view has come to rest after a swipe or scrollToPage().
    void onPageTurn(std::function<void(int page)> callback) { _onTurn = std::move(callback); }

protected:
    Ref<Widget> copy() const override { return new PageView(*this); }
    void onRelease(Vec2 travel, Vec2 velocity) override;
    void onArrive() override;
    void onItemRemoved(Node& item) override;

private:
    int _page = 0;
    std::function<void(int)> _onTurn;
};

}  // namespace eng
