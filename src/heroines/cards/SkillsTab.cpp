/*
 * Fills the skills tab with the card's main skill and a list of her further skills, and carries an
 * upgrade from the tap to its celebration. A tap stores the row's index and sends the skill's id.
 * The reply handler uses the stored index to find the price and the place of the effects, so the
 * index is set before the request goes out.
 */
#include "base/Format.h"
#include "base/Saturating.h"
#include "core/StudioUtils.h"
#include "data/serviceMajor.h"
#include "data/sheets/BattleRows.h"
#include "data/sheets/SystemRows.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/Sounds.h"
#include "ui/effects/effectsMgr.h"

namespace {

namespace tag {
enum { MainIcon = 63, MainName = 64, MainText = 65, List = 66 };
}
namespace row_tag {
enum { Icon = 80, Name = 81, Level = 82, Attribute = 83, Bonus = 84, Cost = 85, Upgrade = 86, Price = 87, Locked = 88 };
}

// Where a row's upgrade is celebrated.
struct UpgradePoints {
    eng::Vec2 sparks{0, 0};
    eng::Vec2 label{0, 0};
};
// Indexed by the row's place in the list, with entries for rows 0 to 2.
constexpr UpgradePoints PointsOfRow[] = {{{480, 350}, {745, 315}}, {{480, 230}, {745, 188}}, {{480, 100}, {745, 60}}};

void fillRow(eng::Widget& row, const game_data_quorvel_skillex& skill) {
    const auto& sheet = orBlank(ConstantsLoader::exSkillConf(skill.skillId));
    auto& icon = row.get<eng::ImageView>(row_tag::Icon);
    icon.setPicture(sheet.icon);
    icon.setBright(skill.unlocked);
    row.get<eng::Text>(row_tag::Name).setText(sheet.name);
    row.get<eng::Text>(row_tag::Level).setText(formatText("Lv.%d", skill.level));
    row.get<eng::Text>(row_tag::Attribute).setText(attributeName(skill.attributeType));
    row.get<eng::Text>(row_tag::Bonus).setText(skill.text);
    row.get<eng::Text>(row_tag::Cost).setNumber(skill.upgradeCost);
    // Price and Locked follow the same flag in opposite ways, so a row shows exactly one of the
    // two.
    row.get(row_tag::Price).setVisible(skill.unlocked);
    row.get(row_tag::Locked).setVisible(!skill.unlocked);
}

}  // namespace

void layerQuorvel::ShowQuorvelJN() {
    eng::Widget& panel = tabPanel("scenes/quorvel_soldier/quorvel_soldier_jn.ExportJson");
    const auto& main = orBlank(ConstantsLoader::skillConf(soldierRow(card().id).skillId));
    panel.get<eng::ImageView>(tag::MainIcon).setPicture(main.icon);
    panel.get<eng::Text>(tag::MainName).setText(main.name);
    panel.get<eng::Text>(tag::MainText).setText(main.description);

    auto& list = panel.get<eng::ListView>(tag::List);
    // tabPanel can give back the panel that is already there, and without this its old rows would
    // stay above the new ones.
    list.removeAllItems();
    for (size_t index = 0; index < card().skills.size(); ++index) {
        const game_data_quorvel_skillex& skill = card().skills[index];
        eng::Widget& row =
            *list.pushItem(StudioUtils::widgetFromJsonFile("scenes/quorvel_soldier/quorvel_soldier_jn_ex.ExportJson"));
        fillRow(row, skill);
        auto& upgrade = row.get<eng::Widget>(row_tag::Upgrade);
        // The index is captured by value, since the loop's variable is gone by the time of a tap.
        upgrade.onTap([this, index](eng::Widget&) { btnSkillGradeCallback(index); });
        upgrade.setEnabled(skill.unlocked);
    }
}

void layerQuorvel::btnSkillGradeCallback(size_t index) {
    _skillIndex = index;
    request(Command::SkillUpgrade, card().id, static_cast<int8_t>(card().skills[index].id));
    showGuide();
}

void layerQuorvel::onSkillUpgrade(const CardUpdate& update) {
    // The reply has no total: the player has paid the price that was on show.
    int& coins = MajorInfo::getInstance()->coins;
    // This comes before apply, which may bring the next level's price into the card. With 500
    // coins and a price of 120, 380 are left.
    coins = saturatingSubtract(coins, card().skills[_skillIndex].upgradeCost);
    serviceMajor::getInstance()->setMajor();
    const int change = apply(update);

    // A row past the table, such as index 3, gets the origin for both points instead of a read
    // beyond the array.
    const UpgradePoints points = _skillIndex < std::size(PointsOfRow) ? PointsOfRow[_skillIndex] : UpgradePoints{};
    effectsMgr::addEffect1(this, points.sparks);
    sound::play(sound::SkillLevelUp);
    showFightValueChange(change, points.label);
}
