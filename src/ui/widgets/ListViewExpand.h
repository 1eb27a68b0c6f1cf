#pragma once

#include "engine/widgets/ListView.h"
#include "ui/widgets/ScrollBar.h"

// Fills a list with rows of equal cells, each a copy of one template, and gives it a scroll bar.
class ListViewExpand : public eng::Node {
public:
    using CellCallback = std::function<void(int index, eng::Widget& cell)>;
    static constexpr int FirstCellTag = 10000;

    // The screen adds the result to itself.
    static eng::Ref<ListViewExpand> create(eng::ListView* list, int columns, int count, eng::Ref<eng::Widget> cell,
                                           CellCallback fill, bool barVisible = true,
                                           BarDirection direction = BarDirection::Right);
    // An empty grid that lives beside its list, with a layout file as its cell. refreshView() fills it.
    static ListViewExpand* attach(eng::ListView& list, int columns, const std::string& cellLayout, CellCallback fill);

    // Builds the cells anew and stays where it was scrolled to.
    void refreshView(int count);
    // Builds them anew and goes to the top. Columns of 0, a null cell and an empty callback keep the old ones.
    void reloadView(int count, int columns = 0, eng::Ref<eng::Widget> cell = nullptr, CellCallback fill = {},
                    bool barVisible = true);
    // Null for an index outside the grid.
    eng::Widget* getLayoutForItem(int index) const;

    void setBarVisible(bool visible) { _bar->setScrollVisible(visible); }
    void setScrollBarPoint(int margin) { _bar->setBarPoint(margin); }
    ScrollBar* getScrollBar() const { return _bar; }

private:
    void build(int count);

    eng::Weak<eng::ListView> _list;
    int _columns = 1;
    eng::Ref<eng::Widget> _template;
    CellCallback _fill;
    ScrollBar* _bar = nullptr;
};
