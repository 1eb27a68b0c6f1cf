#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

// Makes a row of buttons behave as tabs: one is focused, and hides its children. The screen adds the group to itself.
class TabButton : public eng::Node {
public:
    using SelectCallback = std::function<void(int index)>;
    using PageFactory = std::function<eng::Ref<eng::Node>(int index)>;

    // The first button starts focused.
    static eng::Ref<TabButton> createWithArray(const std::vector<eng::Widget*>& buttons);
    static eng::Ref<TabButton> create(std::initializer_list<eng::Widget*> buttons = {}) {
        return createWithArray(buttons);
    }
    // A group of the layout's buttons with these tags, added to the layout.
    static TabButton* attach(eng::Node& layout, const std::vector<int>& tags, SelectCallback onSelect = {});

    void addChildItem(eng::Widget* button);
    // Hears every phase of a touch on a tab that is not the focused one.
    void addTabTouchEventListener(eng::Widget::TouchCallback callback) { _onTouch = std::move(callback); }
    // Hears a tap on another tab, and select().
    void onSelect(SelectCallback callback) { _onSelect = std::move(callback); }
    // Each selection replaces the group's page on `host` with a new one.
    void switchPages(eng::Node& host, PageFactory makePage);

    // Only the look changes.
    void setFocusedForItem(int index);
    void setFocusedForItem(eng::Widget* button);
    // As a tap on that tab; a screen calls it for its first page.
    void select(int index);

    // -1 while none is.
    int focusedIndex() const { return _focused; }
    eng::Node* page() const { return _page; }

private:
    int indexOf(const eng::Widget* button) const;
    void onButton(eng::Widget& sender, eng::TouchPhase phase);
    void announce(int index);

    std::vector<eng::Ref<eng::Widget>> _buttons;
    int _focused = -1;
    eng::Widget::TouchCallback _onTouch;
    SelectCallback _onSelect;
    PageFactory _makePage;
    eng::Weak<eng::Node> _host;
    eng::Weak<eng::Node> _page;
};
