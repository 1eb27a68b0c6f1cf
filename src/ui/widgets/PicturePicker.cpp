/*
 * Builds all pages of icons up front from one cloned template, then keeps the page number and the
 * single mark in step with taps and page turns. A tap must pass the optional check before it moves
 * the mark; a page turn moves it to that page's first picture without asking.
 */
#include "ui/widgets/PicturePicker.h"

#include <fmt/format.h>

#include <utility>

#include "base/Routes.h"
#include "data/Text.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"

using namespace eng;

namespace {

namespace tag {
enum { PageNumber = 418, Mark = 421, Picture = 422, Pages = 858 };
}

constexpr int Columns = 4, PerPage = 12;
constexpr Vec2 FirstIcon{0, 220}, Spacing{120, -110};

}  // namespace

PicturePicker::PicturePicker(Node& panel, int count, const Draw& draw, MayMark mayMark)
    : _panel(panel), _pages(panel.get<PageView>(tag::Pages)), _mayMark(std::move(mayMark)) {
    const Ref<Widget> iconTemplate = layouts::load("scenes/quorvel_juese/quorvel_juese_3.ExportJson");
    Widget* page = nullptr;
    for (int index = 0; index < count; ++index) {
        if (index % PerPage == 0) page = _pages.addPage();
        Widget* icon = page->addChild(iconTemplate->clone(), 0, index);
        // Index 17 is the sixth picture of the second page: column 1, row 1, at (120, 110).
        icon->setPosition(FirstIcon + Spacing * Vec2(index % Columns, index % PerPage / Columns));
        icon->onTap([this, index](Widget&) { selectButton(index); });
        draw(index, icon->get<ImageView>(tag::Picture));
        _marks.push_back(&icon->get(tag::Mark));
    }
    _pages.onPageTurn([this](int turnedTo) { pageViewEventSelector(turnedTo); });
    // As _page starts at -1, this first call counts as a turn, and so writes the number and marks
    // picture 0.
    pageViewEventSelector(0);
}

void PicturePicker::selectButton(int index) {
    if (!_mayMark || _mayMark(index)) mark(index);
}

void PicturePicker::pageViewEventSelector(int page) {
    // A report of the same page must not move the player's mark back to the page's first picture.
    if (std::exchange(_page, page) == page) return;
    setPageNum();
    mark(page * PerPage);
}

void PicturePicker::setPageNum() {
    _panel.get<Text>(tag::PageNumber).setText(fmt::format("{}/{}", _pages.currentPage() + 1, _pages.pageCount()));
}

void PicturePicker::mark(int index) {
    _selected = index;
    for (int each = 0; Node * mark : _marks) mark->setVisible(each++ == index);
}

void PicturePicker::turnPage(int by) {
    const int page = _pages.currentPage() + by;
    // A page that does not exist has no item, which leaves the toast.
    if (_pages.item(page)) return _pages.scrollToPage(page);
    routes::showToast(lang::text(by < 0 ? text_id::FirstPage : text_id::LastPage));
}
