/*
 * Fills the tab that shows which cards strengthen the selected one: two bonds with named partners,
 * and the group she belongs to. ShowQuorvelSK gathers the texts from the sheets and the cards from
 * serviceQuorvel, lights up what is active by who stands in the formation, and hands each set of
 * cards to showBondCards. That turns them into a grid whose cells lead to btnHowToGetCallback.
 */
#include "data/sheets/PetRows.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/items/IconHelp.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/NodeGrayUtils.h"

namespace {

namespace tag {
enum { Portrait = 4380, GroupName = 4414, GroupText = 4416, GroupList = 4421, GroupPicture = 5477 };
enum { FirstName = 4393, FirstText = 4391, FirstList = 4690, SecondName = 4402, SecondText = 4399, SecondList = 4689 };
}  // namespace tag
namespace cell_tag {
enum { Icon = 3389, Name = 3390 };
}

constexpr int GroupColumns = 4;

// Keeps the order of the sheet and skips ids that the service does not find: of "101;205;307" with
// 205 unknown, two cards are left.
serviceQuorvel::Cards cardsNamed(const std::string& ids) {
    serviceQuorvel::Cards cards;
    for (const int id : sheet::numbers(ids, ';')) {
        if (auto* card = serviceQuorvel::getInstance()->selQuorvelById(id)) cards.push_back(card);
    }
    return cards;
}

void showText(eng::Node& panel, int tag, const std::string& text, bool active = true) {
    auto& label = panel.get<eng::Text>(tag);
    label.setText(text);
    label.setBright(active);
}

}  // namespace

void layerQuorvel::ShowQuorvelSK() {
    // showBondCards attaches a new grid at each call, so a redraw starts from a fresh panel
    // instead of adding grids to the old one.
    closeTabPanel();
    eng::Widget& panel = tabPanel("scenes/quorvel_soldier/quorvel_soldier_18.ExportJson");
    const dic_data_soldier& row = soldierRow(card().id);
    const auto& bonds = orBlank(ConstantsLoader::fettersConfi(card().id));
    panel.get<eng::ImageView>(tag::Portrait).setPicture(row.headIcon);

    const auto showBond = [&](int nameTag, const std::string& name, int listTag, const std::string& ids) {
        const auto partners = cardsNamed(ids);
        // The name is bright when all found partners are in the formation. An empty list counts as
        // complete, as all_of is true for it.
        showText(panel, nameTag, name, std::ranges::all_of(partners, &game_data_quorvel::inFormation));
        showBondCards(listTag, 1, partners);
    };
    showBond(tag::FirstName, bonds.firstName, tag::FirstList, bonds.firstCards);
    showText(panel, tag::FirstText, bonds.firstDescription);
    showBond(tag::SecondName, bonds.secondName, tag::SecondList, bonds.secondCards);
    showText(panel, tag::SecondText, bonds.secondDescription);

    const auto& group = orBlank(ConstantsLoader::timesConf(row.timesGroup));
    serviceQuorvel::Cards members;
    serviceQuorvel::getInstance()->selQuorvelByTimes(members, row.timesGroup, false);
    const int patron = orBlank(ConstantsLoader::cjConf(group.favourId)).cardId;
    // One card decides for the group: its text is bright when the patron is among the members and
    // in the formation, whoever else is there.
    const bool led =
        std::ranges::any_of(members, [=](const auto* one) { return one->id == patron && one->inFormation; });
    panel.get<eng::ImageView>(tag::GroupPicture).setPicture(group.image);
    showText(panel, tag::GroupName, bonds.groupName);
    showText(panel, tag::GroupText, bonds.groupDescription, led);
    showBondCards(tag::GroupList, GroupColumns, members);
}

void layerQuorvel::showBondCards(int listTag, int columns, const serviceQuorvel::Cards& cards) {
    // The cards are captured by value, since the caller's list is a local that ends before a later
    // refill of the cells. The records pointed to must outlive the grid.
    const auto fill = [this, cards](int index, eng::Widget& cell) {
        const dic_data_soldier& row = soldierRow(cards[index]->id);
        auto& icon = cell.get<eng::ImageView>(cell_tag::Icon);
        icon.setPicture(row.headIcon);
        IconHelp::setIconFrame(&icon, IconFrameType::Profession, row.profession);
        NodeGrayUtils::setGray(&icon, !cards[index]->owned);
        showText(cell, cell_tag::Name, row.name, cards[index]->owned);
        cell.onTap([this, soulId = row.soulId](eng::Widget&) { btnHowToGetCallback(soulId); });
    };
    ListViewExpand* grid = ListViewExpand::attach(_tabPanel->get<eng::ListView>(listTag), columns,
                                                  "scenes/quorvel_soldier/quorvel_soldier_14.ExportJson", fill);
    grid->setBarVisible(false);
    grid->refreshView(static_cast<int>(cards.size()));
}
