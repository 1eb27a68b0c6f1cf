#include "ui/widgets/ListViewExpand.h"

#include "core/StudioUtils.h"

eng::Ref<ListViewExpand> ListViewExpand::create(eng::ListView* list, int columns, int count, eng::Ref<eng::Widget> cell,
                                                CellCallback fill, bool barVisible, BarDirection direction) {
    const auto grid = eng::make<ListViewExpand>();
    grid->_list = list;
    grid->_bar = grid->addChild(ScrollBar::create(list, direction, count));
    grid->reloadView(count, columns, std::move(cell), std::move(fill), barVisible);
    return grid;
}

ListViewExpand* ListViewExpand::attach(eng::ListView& list, int columns, const std::string& cellLayout,
                                       CellCallback fill) {
    // The stand-in for a list that its layout lacks has no parent.
    eng::Node& host = list.parent() ? *list.parent() : list.inner();
    return host.addChild(create(&list, columns, 0, StudioUtils::widgetFromJsonFile(cellLayout), std::move(fill)));
}

void ListViewExpand::refreshView(int count) {
    _bar->scroll();
    build(count);
    _bar->refreshScroll();
}

void ListViewExpand::reloadView(int count, int columns, eng::Ref<eng::Widget> cell, CellCallback fill,
                                bool barVisible) {
    if (columns > 0) _columns = columns;
    if (cell) _template = std::move(cell);
    if (fill) _fill = std::move(fill);
    build(count);
    setBarVisible(barVisible);
    _bar->reloadScroll();
}

void ListViewExpand::build(int count) {
    if (!_list || !_template) return;
    for (int last = _list->itemCount() - 1; last >= 0; --last) _list->removeItem(last);
    const eng::Rect box = _template->bounds();
    const eng::Vec2 firstPlace = _template->position() - box.origin();
    eng::Panel* row = nullptr;
    for (int index = 0; index < count; ++index) {
        const int column = index % _columns;
        if (column == 0) row = _list->pushItem(eng::Panel::create({box.width * _columns, box.height}));
        eng::Widget* cell = row->addChild(_template->clone(), {}, FirstCellTag + column);
        cell->setPosition(firstPlace + eng::Vec2(box.width * column, 0));
        cell->setVisible(true);
        if (_fill) _fill(index, *cell);
    }
}

eng::Widget* ListViewExpand::getLayoutForItem(int index) const {
    eng::Widget* row = _list && index >= 0 ? _list->item(index / _columns) : nullptr;
    return row ? row->child<eng::Widget>(FirstCellTag + index % _columns) : nullptr;
}
