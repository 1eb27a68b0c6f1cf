#pragma once

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"

// Fills the profile layout's picture panel with pages of twelve pictures, of which one is marked.
class PicturePicker {
public:
    using Draw = std::function<void(int index, eng::ImageView& picture)>;
    using MayMark = std::function<bool(int index)>;

    // The picker has to live as long as the panel takes touches.
    PicturePicker(eng::Node& panel, int count, const Draw& draw, MayMark mayMark = {});
    PicturePicker(const PicturePicker&) = delete;
    PicturePicker& operator=(const PicturePicker&) = delete;

    // Tells the player when there is no such page.
    void turnPage(int by);
    int selected() const { return _selected; }

private:
    void selectButton(int index);
    void pageViewEventSelector(int page);
    void setPageNum();
    void mark(int index);

    eng::Node& _panel;
    eng::PageView& _pages;
    MayMark _mayMark;
    std::vector<eng::Node*> _marks;
    int _page = -1;
    int _selected = 0;
};
