#pragma once

#include "engine/widgets/ListView.h"
#include "guild/GuildProtocol.h"

class ScrollBar;

// The rows of a list that arrives page by page. While pages are left, a blinking last row asks for the next.
class PagedRows {
public:
    struct Form {
        std::string rowLayout;
        std::string moreLayout;
        int blinkTag;
    };
    static constexpr int MoreTag = 0;
    // A sibling of the list, shown while that is empty.
    static constexpr int EmptyNoteTag = 9;

    using DrawRow = std::function<void(int index, eng::Widget& row)>;
    using LoadPage = std::function<void(int page)>;

    void attach(eng::ListView& list, const Form& form, DrawRow drawRow, LoadPage loadPage);
    // The row that asks for more counts too.
    bool hasRows() const { return _list->itemCount() > 0; }

protected:
    void showRows(int count);

    int _pagesLoaded = 0;
    int _totalPages = 0;

private:
    void addMoreRow();

    eng::ListView* _list = nullptr;
    ScrollBar* _bar = nullptr;
    eng::Ref<eng::Widget> _rowTemplate;
    eng::Ref<eng::Widget> _moreTemplate;
    int _blinkTag = 0;
    DrawRow _drawRow;
    LoadPage _loadPage;
};

// Those rows with their entries.
template <class Entry>
class PagedList : public PagedRows {
public:
    const std::vector<Entry>& entries() const { return _entries; }

    void addNextPage(const ListPage<Entry>& page) {
        ++_pagesLoaded;
        _totalPages = page.totalPages;
        _entries.insert(_entries.end(), page.entries.begin(), page.entries.end());
        redraw();
    }

    // Gives the entries that pass the test, and drops their rows.
    std::vector<Entry> take(const std::function<bool(const Entry&)>& test) {
        std::vector<Entry> taken;
        std::ranges::copy_if(_entries, std::back_inserter(taken), test);
        std::erase_if(_entries, test);
        redraw();
        return taken;
    }

    void clear() {
        _pagesLoaded = _totalPages = 0;
        _entries.clear();
        redraw();
    }

private:
    void redraw() { showRows(static_cast<int>(_entries.size())); }

    std::vector<Entry> _entries;
};
