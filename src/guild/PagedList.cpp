/*
 * Rebuilds the visible list from its templates whenever the entries change; attach() must come
 * first, since the other methods use what it stores.
 */
#include "guild/PagedList.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Layouts.h"
#include "ui/widgets/ScrollBar.h"

using namespace eng;

void PagedRows::attach(ListView& list, const Form& form, DrawRow drawRow, LoadPage loadPage) {
    _list = &list;
    _bar = list.parent()->addChild(ScrollBar::create(&list));
    _rowTemplate = layouts::load(form.rowLayout);
    _moreTemplate = layouts::load(form.moreLayout);
    _blinkTag = form.blinkTag;
    _drawRow = std::move(drawRow);
    _loadPage = std::move(loadPage);
}

void PagedRows::showRows(int count) {
    _list->removeAllItems();
    for (int index = 0; index < count; ++index) _drawRow(index, *_list->pushItem(_rowTemplate->clone()));
    if (_pagesLoaded < _totalPages) addMoreRow();
    _list->refresh();
    _bar->scroll();
    // Before the first page has arrived the note stays hidden, so a list that is still loading
    // does not pass for an empty one. A row that offers more pages hides it too.
    _list->parent()->get(EmptyNoteTag).setVisible(_pagesLoaded > 0 && _list->itemCount() == 0);
}

void PagedRows::addMoreRow() {
    constexpr float HalfBlink = 0.5f;
    constexpr int Faint = 100;
    Widget& row = *_list->pushItem(_moreTemplate->clone());
    row.setTag(MoreTag);
    // Pages count from 0, so with two pages loaded the number 2 asks for the third.
    row.onTap([this](Widget&) { _loadPage(_pagesLoaded); });
    row.get(_blinkTag).runAction(act::forever(act::sequence({act::fadeTo(HalfBlink, Faint), act::fadeIn(HalfBlink)})));
}
