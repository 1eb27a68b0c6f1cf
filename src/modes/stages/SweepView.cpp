/*
 * Fills a popup's list with the outcome of a run of sweeps: a header with number and coins for
 * each sweep, then its items in rows of six. The entries pass through sweptItem on their way to
 * the cells, and an entry that gives no item takes no cell. showRewards empties the list before it
 * fills it and reloads the scroll bar last, once the new content is in place.
 */
#include "modes/stages/SweepView.h"

#include "core/StudioUtils.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/widgets/ScrollBar.h"

namespace {

namespace tag {
enum { List = 200, Exp = 205, Number = 207, Coins = 208 };
}

constexpr int Columns = 6;
constexpr eng::Size Cell{100, 100};
constexpr float CellGap = 5;

// A goods id without a goods item is tried as a soul. Types other than weapon and goods give an
// empty Item, which addItems skips.
Item sweptItem(const data_items& item) {
    if (item.type == data_items::Weapon) return items::weapon(item.id);
    if (item.type != data_items::Goods) return {};
    const Item goods = items::goods(item.id);
    return goods ? goods : items::soul(item.id);
}

void addHeader(eng::ListView& list, int number, int coins) {
    eng::Widget* header =
        list.pushItem(StudioUtils::widgetFromJsonFile("scenes/quorvel_pass/quorvel_pass_7.ExportJson"));
    header->get<eng::AtlasText>(tag::Number).setNumber(number);
    header->get<eng::Text>(tag::Coins).setNumber(coins);
}

void addItems(eng::ListView& list, const std::vector<data_items>& swept) {
    eng::Panel* row = nullptr;
    int cells = 0;
    // cells counts just the items shown, so a skipped entry leaves no gap. With eight items, cells
    // 0 to 5 fill the first row and cell 6 gives column 0 again, which opens the second. The first
    // shown item is in column 0 too, so row is set before it is used.
    for (const data_items& entry : swept) {
        const Item item = sweptItem(entry);
        if (!item) continue;
        const int column = cells++ % Columns;
        if (column == 0) row = list.pushItem(eng::Panel::create({Columns * (Cell.width + CellGap), Cell.height}));
        eng::ImageView* slot = row->addChild(eng::ImageView::create());
        slot->setSize(Cell);
        // Columns are 105 apart, so column 2 lies 210 to the right of column 0.
        slot->setPosition(Cell.centre() + eng::Vec2(column * (Cell.width + CellGap), 0));
        items::dress(*slot, item, entry.count);
    }
}

}  // namespace

SweepView::SweepView(eng::Widget::TapCallback onButton)
    : _panel(&ui::addCentred(*this, "scenes/quorvel_pass/quorvel_pass_6.ExportJson", std::move(onButton))),
      _bar(addChild(ScrollBar::create(&_panel->get<eng::ListView>(tag::List), BarDirection::Right))) {}

void SweepView::showRewards(const data_rewards& rewards) {
    _panel->get<eng::Text>(tag::Exp).setText(fmt::sprintf("EXP:%d", rewards.exp));
    auto& list = _panel->get<eng::ListView>(tag::List);
    list.removeAllItems();
    int number = 0;
    for (const data_rewards::Sweep& sweep : rewards.sweeps) {
        addHeader(list, ++number, sweep.coins);
        addItems(list, sweep.items);
    }
    _bar->reloadScroll();
}
