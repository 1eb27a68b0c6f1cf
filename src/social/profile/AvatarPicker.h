#pragma once

#include "engine/widgets/ListView.h"

// The pages of head icons in the profile's avatar panel: those that the player may wear, then the locked ones.
class AvatarPicker {
public:
    explicit AvatarPicker(eng::Node& panel);

    // Each tells the player when there is no such page.
    void turnPage(int by);
    // The marked card; nothing, and the player is told, when it is locked.
    std::optional<int> confirm() const;

private:
    void setTouXiangID();
    void addIcon(eng::Widget& page, int index);
    void selectButton(int index);
    void pageViewEventSelector(int page);
    void setPageNum();
    void mark(int index);
    bool refusedAsLocked(int index) const;

    eng::Node& _panel;
    eng::PageView& _pages;
    std::vector<int> _cardIds;
    std::vector<eng::Node*> _marks;
    int _unlockedCount = 0;
    int _selected = 0;
};
