/*
 * Keeps one button of a group focused and tells listeners when another is chosen. Taps arrive in
 * onButton() and calls from code in select(); both move the focus first and then go through
 * announce(), which swaps the page and calls the selection callback.
 */
#include "ui/widgets/TabButton.h"

eng::Ref<TabButton> TabButton::createWithArray(const std::vector<eng::Widget*>& buttons) {
    const auto group = eng::make<TabButton>();
    for (eng::Widget* button : buttons) group->addChildItem(button);
    if (!group->_buttons.empty()) {
        group->_focused = 0;
        group->_buttons.front()->setFocused(true);
    }
    return group;
}

TabButton* TabButton::attach(eng::Node& layout, const std::vector<int>& tags, SelectCallback onSelect) {
    std::vector<eng::Widget*> buttons;
    for (const int tag : tags) buttons.push_back(&layout.get<eng::Widget>(tag));
    TabButton* group = layout.addChild(createWithArray(buttons));
    group->onSelect(std::move(onSelect));
    return group;
}

// Indices follow the order of adding. A null is skipped and takes no index, so in {a, null, b} the
// last is 1.
void TabButton::addChildItem(eng::Widget* button) {
    if (!button) return;
    _buttons.emplace_back(button);
    button->setTouchEnabled(true);
    button->setTouchCallback(
        eng::guarded(this, [this](eng::Widget& sender, eng::TouchPhase phase) { onButton(sender, phase); }));
}

// Makes no page yet; the first comes with the next selection.
void TabButton::switchPages(eng::Node& host, PageFactory makePage) {
    _host = &host;
    _makePage = std::move(makePage);
}

int TabButton::indexOf(const eng::Widget* button) const {
    const auto found = std::ranges::find(_buttons, button, &eng::Ref<eng::Widget>::get);
    return found == _buttons.end() ? -1 : static_cast<int>(found - _buttons.begin());
}

void TabButton::setFocusedForItem(int index) {
    // This also catches the -1 that indexOf() gives for a button outside the group.
    if (index < 0 || index >= std::ssize(_buttons)) return;
    _focused = index;
    for (const auto& button : _buttons) {
        button->setFocused(button == _buttons[index]);
        for (const auto& child : button->children()) child->setVisible(!button->isFocused());
    }
}

void TabButton::setFocusedForItem(eng::Widget* button) { setFocusedForItem(indexOf(button)); }

void TabButton::select(int index) {
    setFocusedForItem(index);
    // An index out of range never became the focus, so it announces nothing; the check for 0 keeps
    // -1 from matching an unfocused group. Selecting the focused tab again does announce, and
    // rebuilds its page.
    if (index >= 0 && index == _focused) announce(index);
}

void TabButton::onButton(eng::Widget& sender, eng::TouchPhase phase) {
    const int index = indexOf(&sender);
    if (index == _focused) return;
    const bool tapped = phase == eng::TouchPhase::Ended;
    // The focus moves before the listener hears of the tap, so focusedIndex() already gives the
    // new tab.
    if (tapped) setFocusedForItem(index);
    if (_onTouch) _onTouch(sender, phase);
    if (tapped) announce(index);
}

void TabButton::announce(int index) {
    if (_host && _makePage) {
        if (_page) _page->removeFromParent();
        // The new page is in place before the callback runs, which can therefore use page().
        _page = _host->addChild(_makePage(index));
    }
    if (_onSelect) _onSelect(index);
}
