/*
 * Draws the reward rows in a grid that calls fillRow for each cell it needs. The base page fetches
 * the rows and calls showRows, which gives the grid the new count; a claim goes back to the base
 * by row index, and its success refreshes the grid.
 */
#include "events/rewards/OpenSys.h"

#include "events/rewards/RewardTexts.h"
#include "ui/Layout.h"
#include "ui/widgets/ListViewExpand.h"

namespace {

namespace tag {
enum { List = 10004, Claim = 10066, Title = 10067, ClaimWords = 10106 };
enum { FirstPicture = 10008, FirstName = 10068, FirstCount = 10070 };
}  // namespace tag

constexpr int Slots = 2;
constexpr int Hostess = 2;

}  // namespace

void OpenSys::onEnter() {
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli_1.ExportJson");
    addHostess(root, Hostess);
    // The grid must exist before the base page asks for the list, since the reply is drawn through
    // it.
    _grid = ListViewExpand::attach(root.get<eng::ListView>(tag::List), 1,
                                   "scenes/quorvel_jiangli/quorvel_jiangli_2.ExportJson",
                                   [this](int index, eng::Widget& cell) { fillRow(index, cell); });
    RewardListPage::onEnter();
}

void OpenSys::showRows() { _grid->refreshView(std::ssize(rows)); }

void OpenSys::fillRow(int index, eng::Widget& cell) {
    const openSysData& row = rows[index];
    for (int slot = 0; slot < Slots; ++slot) {
        auto& count = cell.get<eng::Text>(tag::FirstCount + slot);
        count.setVisible(slot < std::ssize(row.rewards));
        // A slot without a reward is left before row.rewards is read, so a row with one reward
        // never reads past its end. Rewards after the second are not shown.
        if (!count.isVisible()) continue;
        const Item item = itemOf(row.rewards[slot]);
        items::dress(cell.get<eng::ImageView>(tag::FirstPicture + slot), item);
        cell.get<eng::Text>(tag::FirstName + slot).setText(item.name);
        fillFormat(count, row.rewards[slot].rewardCount);
    }

    auto& button = cell.get<eng::Widget>(tag::Claim);
    // Holds the index and not the row, because a later list replaces rows; claim checks the index
    // again.
    button.onTap([this, index](eng::Widget&) { claim(index); });
    button.setEnabled(row.rowState == ClaimState::Claimable);
    if (row.rowState == ClaimState::Claimed) cell.get<eng::ImageView>(tag::ClaimWords).setPicture("ui_ylq.png");

    auto& title = cell.get<eng::Text>(tag::Title);
    // The opening boxes keep the title from the layout. The text has to be set before the number
    // is filled in, or it would overwrite the result.
    if (listType != RewardListType::OpeningBoxes) title.setText(lang::text(text_id::LevelRewardTitle));
    // Row ids are shown one higher: id 0 reads as 1.
    fillFormat(title, row.rowId + 1);
}
