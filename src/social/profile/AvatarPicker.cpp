#include "social/profile/AvatarPicker.h"

#include <fmt/format.h>

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/CardRows.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/NodeGrayUtils.h"

using namespace eng;

namespace text_id {
enum { AvatarLocked = 102 };
}

namespace {

namespace tag {
enum { PageNumber = 418, Mark = 421, Head = 422, Pages = 858 };
}

constexpr int Columns = 4, PerPage = 12;
constexpr Vec2 FirstIcon{0, 220}, Spacing{120, -110};

}  // namespace

AvatarPicker::AvatarPicker(Node& panel) : _panel(panel), _pages(panel.get<PageView>(tag::Pages)) {
    setTouXiangID();
    Widget* page = nullptr;
    for (int index = 0; index < std::ssize(_cardIds); ++index) {
        if (index % PerPage == 0) page = _pages.addPage();
        addIcon(*page, index);
    }
    _pages.onPageTurn([this](int turnedTo) { pageViewEventSelector(turnedTo); });
    pageViewEventSelector(0);
}

void AvatarPicker::setTouXiangID() {
    std::vector<int> locked;
    for (const auto& [id, card] : MajorInfo::getInstance()->cards) {
        const dic_data_soldier* row = ConstantsLoader::soldierConf(id);
        (row && card.rank >= row->avatarRank ? _cardIds : locked).push_back(id);
    }
    _unlockedCount = static_cast<int>(_cardIds.size());
    _cardIds.insert(_cardIds.end(), locked.begin(), locked.end());
}

void AvatarPicker::addIcon(Widget& page, int index) {
    Widget* icon = page.addChild(layouts::load("scenes/quorvel_juese/quorvel_juese_3.ExportJson"), 0, index);
    icon->setPosition(FirstIcon + Spacing * Vec2(index % Columns, index % PerPage / Columns));
    icon->onTap([this, index](Widget&) { selectButton(index); });
    auto& head = icon->get<ImageView>(tag::Head);
    cast::showHead(head, _cardIds[index]);
    if (index >= _unlockedCount) NodeGrayUtils::AddColorGray(&head);
    _marks.push_back(&icon->get(tag::Mark));
}

void AvatarPicker::selectButton(int index) {
    if (!refusedAsLocked(index)) mark(index);
}

void AvatarPicker::pageViewEventSelector(int page) {
    setPageNum();
    mark(page * PerPage);
}

void AvatarPicker::setPageNum() {
    _panel.get<Text>(tag::PageNumber).setText(fmt::format("{}/{}", _pages.currentPage() + 1, _pages.pageCount()));
}

void AvatarPicker::mark(int index) {
    _selected = index;
    for (int each = 0; Node * mark : _marks) mark->setVisible(each++ == index);
}

void AvatarPicker::turnPage(int by) {
    const int page = _pages.currentPage() + by;
    if (_pages.item(page)) return _pages.scrollToPage(page);
    routes::showToast(lang::text(by < 0 ? text_id::FirstPage : text_id::LastPage));
}

bool AvatarPicker::refusedAsLocked(int index) const {
    if (index >= _unlockedCount) routes::showToast(lang::text(text_id::AvatarLocked));
    return index >= _unlockedCount;
}

std::optional<int> AvatarPicker::confirm() const {
    return refusedAsLocked(_selected) ? std::nullopt : std::optional(_cardIds[_selected]);
}
