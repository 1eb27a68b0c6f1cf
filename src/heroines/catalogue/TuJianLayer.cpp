/*
 * Shows the heroines in a grid of six columns, with a count of those owned, a filter by profession
 * and a figure view for those the player may see. Entering loads the cards into _entries and
 * _shown; a filter then cuts _shown down from _entries and reloads the grid. Grid cells and
 * _selected are indexes into _shown, so whatever replaces _shown must call updataView next. The
 * bonus tallies go to a Lua script, which gets them by position.
 */
#include "heroines/catalogue/TuJianLayer.h"

#include "base/Routes.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "heroines/SortHelper.h"
#include "heroines/catalogue/FigureView.h"
#include "scripting/PublicSendLuaData.h"
#include "ui/Layout.h"
#include "ui/items/IconHelp.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/TabButton.h"

namespace text_id {
enum { NotMetYet = 100 };
}

namespace {

namespace tag {
enum { Back = 60, Count = 62, FirstFilter = 64, List = 72, NoEntries = 73 };
}
namespace cell_tag {
enum { Selection = 233, Picture = 234, Name = 235, Lock = 302, Bonus = 388 };
}

constexpr int Professions = 5;
constexpr int Columns = 6;
constexpr int PreviewVipLevel = 5;
constexpr eng::Color LockedBonus{66, 66, 66};

bool previewsAll() { return MajorInfo::getInstance()->vip >= PreviewVipLevel; }

bool canView(const TuJianData& entry) { return entry.owned || previewsAll(); }

std::vector<TuJianData> allEntries() {
    std::vector<const game_data_quorvel*> cards;
    for (const auto& [id, card] : MajorInfo::getInstance()->cards) cards.push_back(&card);
    // Sorting pointers spares copies of the cards, and cards that compare as equal keep the order
    // they have in MajorInfo.
    std::ranges::stable_sort(cards, SortHelper::sortquorvel);

    std::vector<TuJianData> entries;
    for (const auto* card : cards) entries.push_back(TuJianData::of(*card));
    return entries;
}

}  // namespace

void TuJianLayer::onEnter() {
    BaseLayer::onEnter();
    if (!_root) buildFrame();
    _shown = _entries = allEntries();
    updataView();
    CountShuxing();
}

void TuJianLayer::buildFrame() {
    BGMgr::addBG(this, "bg_1.jpg");
    _root = &ui::addLayout(*this, "scenes/quorvel_tujian/quorvel_tujian.ExportJson");
    _root->get<eng::Widget>(tag::Back).onTap([this](eng::Widget&) { removeFromParent(); });
    _grid = ListViewExpand::attach(_root->get<eng::ListView>(tag::List), Columns,
                                   "scenes/quorvel_tujian/quorvel_tujian_3.ExportJson",
                                   [this](int index, eng::Widget& cell) { tuJianIcon(index, cell); });

    TabButton* filters = addChild(TabButton::create());
    for (int index = 0; index < Professions; ++index)
        filters->addChildItem(&_root->get<eng::Widget>(tag::FirstFilter + index));
    // Tabs count from 0, professions from 1.
    filters->onSelect([this](int index) { filterBy(index + 1); });
}

void TuJianLayer::filterBy(int profession) {
    // Each filter starts again from the full list; cutting down _shown itself would leave nothing
    // on going from profession 2 to profession 3.
    _shown = _entries;
    std::erase_if(_shown, [=](const TuJianData& entry) { return entry.profession != profession; });
    updataView();
}

void TuJianLayer::updataView() {
    // The old index would point at another heroine in the new list; -1 means that none is
    // selected.
    _selected = -1;
    _grid->reloadView(static_cast<int>(_shown.size()));
    _root->get(tag::NoEntries).setVisible(_shown.empty());
    // Counted over _entries, so a filter leaves these figures as they are.
    _root->get<eng::Text>(tag::Count)
        .setText(formatText("%d/%d", std::ranges::count_if(_entries, &TuJianData::owned), _entries.size()));
}

void TuJianLayer::tuJianIcon(int index, eng::Widget& cell) {
    const TuJianData& entry = _shown[index];
    auto& picture = cell.get<eng::ImageView>(cell_tag::Picture);
    picture.setPicture(entry.icon);
    IconHelp::setIconFrame(&picture, IconFrameType::Profession, entry.profession, entry.rank, entry.quality);
    cell.get(cell_tag::Selection).setVisible(false);
    cell.get(cell_tag::Lock).setVisible(!canView(entry));
    cell.get<eng::Text>(cell_tag::Name).setText(entry.name);
    auto& bonus = cell.get<eng::Text>(cell_tag::Bonus);
    bonus.setText(fmt::format("{}+{}", entry.attributeName, entry.attributeValue));
    if (!canView(entry)) bonus.setColor(LockedBonus);
    cell.onTap([this, index](eng::Widget&) { iconCallback(index); });
}

void TuJianLayer::iconCallback(int index) {
    // Going from cell 3 to cell 8 visits 3, then 8: the exchange yields the old index while
    // storing the new one, and the comparison hides one mark and shows the other. Tapping 8 again
    // visits it twice and leaves it marked. An item without a cell is passed over.
    for (const int changed : {std::exchange(_selected, index), index}) {
        if (eng::Widget* cell = _grid->getLayoutForItem(changed))
            cell->get(cell_tag::Selection).setVisible(changed == index);
    }
    if (canView(_shown[index]))
        tuJianDetails(index);
    else
        routes::showToast(lang::text(text_id::NotMetYet));
}

void TuJianLayer::tuJianDetails(int index) { addChild(FigureView::create(_shown[index], previewsAll())); }

void TuJianLayer::CountShuxing() {
    const BonusTallies tallies = BonusTallies::of(_entries);
    LuaArguments arguments{{"point", _root}};
    // The script gets 27 numbers after the root, nine each for sums, owned and totals. With the
    // root as argument 0, the owned count for attribute type 3 is argument 1 + 9 + 2 = 12.
    for (const auto& tally : {tallies.sum, tallies.owned, tallies.total}) {
        for (const int number : tally) arguments.push_back({"int", std::to_string(number)});
    }
    PublicSendLuaData::getInstance()->callLuaFuncPar("lua/scene_tujian.lua", "CppCallInit", arguments);
}
