/*
 * Writes favour and pet records into widgets that are found by tag. Each fill wraps its record in
 * a Companion, lets fillCommon write what both kinds share at the tags for that kind, then adds
 * the parts of its own. Each levelUp loads a new popup, fills it from the records before and
 * after, and returns it for the caller to show.
 */
#include "heroines/pets/PetPanels.h"

#include "core/StudioUtils.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PetRows.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "heroines/pets/Companion.h"
#include "heroines/pets/PetProtocol.h"
#include "ui/items/Items.h"
#include "ui/text/TextAddOutline.h"

using namespace eng;

namespace text_id {
enum { LightBonus = 160, ShadowBonus = 161, WildBonus = 162 };
}

namespace pet_panels {
namespace {

// Where a panel shows what both kinds have. The gifts' icons and counts are numbered in a row.
struct CommonTags {
    int expBar, exp, moodBar, mood, firstIcon, firstCount;
};
// Gift i uses firstIcon + i and firstCount + i, so a heroine's four gifts take icons 291 to 294
// and counts 304 to 307.
constexpr CommonTags FavourTags{199, 336, 200, 337, 291, 304};
// A pet's three gifts take icons 338 to 340. A fourth would fall on 341, the mood text.
constexpr CommonTags PetTags{211, 342, 212, 341, 338, 466};
// The names of the gifts, drawn a little bolder.
constexpr std::array FavourGiftNames{1298, 1299, 1300, 1301};
// These tags do not run in sequence, so they are listed instead of being counted up from a first
// one.
constexpr std::array PetGiftNames{1304, 1302, 1305};
constexpr float GiftNameOutline = 1;

namespace tag {
enum { Name = 170, Description = 171 };
enum { GradeIcon = 299, FirstBonus = 300, Grade = 302, GradeBox = 362, FirstBonusName = 393, FavourLevel = 395 };
enum { FactionIcon = 2171, FactionBonus = 2173 };
enum { SkillIcon = 345, SkillName = 346, SkillText = 347, PetLevel = 348, PetValue = 349, PetTitle = 350 };
enum { OldFavourLevel = 424, NewFavourLevel = 426, NewGradeIcon = 429, NewGrade = 431, NewGradeBox = 433 };
enum { RewardBox = 434, RewardIcon = 435, RewardText = 436 };
enum { OldPetLevel = 443, NewPetLevel = 445, OldValue = 447, NewValue = 449, OldTitle = 452, NewTitle = 454 };
enum { NewSkillIcon = 456, NewSkillName = 457, NewSkillLabel = 863 };
}  // namespace tag

// The tags leave room for just two lines: a third would land on 302, the grade, and on 395, the
// favour level.
constexpr int BonusLines = 2;

void outlineInOwnColour(Widget& panel, std::span<const int> texts) {
    for (const int tag : texts) {
        auto& text = panel.get<Text>(tag);
        // An outline in the letters' own colour thickens them instead of framing them.
        TextAddOutline::addOutline(&text, text.style().color, GiftNameOutline);
    }
}

// The panel must have an icon and a count widget for each of the companion's gifts. Mood goes to
// its bar unconverted, since it is shown as a part of 100.
void fillCommon(Widget& panel, const Companion& companion, const CommonTags& tags) {
    panel.get<Text>(tag::Name).setText(companion.name);
    panel.get<LoadingBar>(tags.expBar).setProgress(companion.exp, companion.nextLevelExp);
    panel.get<Text>(tags.exp).setText(fmt::format("{}/{}", companion.exp, companion.nextLevelExp));
    panel.get<LoadingBar>(tags.moodBar).setPercent(companion.mood);
    panel.get<Text>(tags.mood).setText(fmt::format("{}/100", companion.mood));
    for (int i = 0; i < std::ssize(companion.gifts); ++i) {
        panel.get<ImageView>(tags.firstIcon + i).setPicture(items::goods(companion.gifts[i].goodsId).icon);
        panel.get<Text>(tags.firstCount + i).setNumber(companion.gifts[i].count);
    }
}

void showFactionBonus(Widget& panel, const game_data_cj& favour) {
    // Factions other than 1 and 2 all get the wild bonus.
    const auto [icon, text] = favour.faction == 1   ? std::pair{"zy_gm.png", text_id::LightBonus}
                              : favour.faction == 2 ? std::pair{"zy_ha.png", text_id::ShadowBonus}
                                                    : std::pair{"zy_hd.png", text_id::WildBonus};
    panel.get<ImageView>(tag::FactionIcon).setPicture(icon);
    panel.get<Text>(tag::FactionBonus).setText(lang::format(text, favour.factionBonus));
}

// A heroine without a row gets an empty picture name, in the panel and in the level-up popup
// alike.
std::string gradeImageOf(const game_data_cj& favour) {
    const dic_data_cj* row = ConstantsLoader::cjConf(favour.id);
    return row ? row->gradeImage : "";
}

void showGrade(Widget& panel, const game_data_cj& favour) {
    // Grade 0 hides the box, though the number and the picture are written all the same.
    panel.get(tag::GradeBox).setVisible(favour.grade != 0);
    panel.get<Text>(tag::Grade).setNumber(favour.grade);
    panel.get<ImageView>(tag::GradeIcon).setPicture(gradeImageOf(favour));
    // size() is unsigned while BonusLines is an int, so min needs its type spelled out. Lights
    // after the second are not shown.
    for (int i = 0; i < std::min<int>(BonusLines, favour.lights.size()); ++i) {
        const dic_data_quorvel_att* attribute = ConstantsLoader::attConf(favour.lights[i].attributeType);
        panel.get<Text>(tag::FirstBonusName + i).setText(attribute ? attribute->name : "");
        panel.get<Text>(tag::FirstBonus + i).setText(favour.lights[i].text);
    }
}

void showReward(Widget& popup, const quorvel_daoju_data& reward) {
    // Only the three known reward types reach this. Another type leaves the reward box as the
    // layout has it.
    const auto show = [&](const std::string& icon, const std::string& text) {
        popup.get(tag::RewardBox).setVisible(true);
        popup.get<ImageView>(tag::RewardIcon).setPicture(icon);
        popup.get<Text>(tag::RewardText).setText(text);
    };
    const Item goods = items::goods(reward.id);
    switch (reward.type) {
    case favour_reward::Goods: return show(goods.icon, lang::format(text_id::ReceivedGoods, goods.name));
    case favour_reward::Premium: return show("ui_rw17.png", lang::format(text_id::ReceivedPremium, reward.count));
    case favour_reward::Coins: return show("ui_rw19.png", lang::format(text_id::ReceivedCoins, reward.count));
    }
}

}  // namespace

void fill(Widget& panel, const game_data_cj& favour) {
    fillCommon(panel, Companion(favour), FavourTags);
    panel.get<Text>(tag::FavourLevel).setText(fmt::format("(LV{})", favour.level));
    showFactionBonus(panel, favour);
    showGrade(panel, favour);
    outlineInOwnColour(panel, FavourGiftNames);
    if (const dic_data_cj* row = ConstantsLoader::cjConf(favour.id))
        panel.get<Text>(tag::Description).setText(row->description);
}

void fill(Widget& panel, const game_data_pets& pet) {
    fillCommon(panel, Companion(pet), PetTags);
    panel.get<Text>(tag::PetLevel).setText(fmt::format("LV.{}", pet.level));
    panel.get<Text>(tag::PetValue).setNumber(pet.value);
    panel.get<Text>(tag::PetTitle).setText(pet.title);
    outlineInOwnColour(panel, PetGiftNames);
    const dic_data_skills* skill = ConstantsLoader::skillConf(pet.skillId);
    // The skill comes last because a pet without one leaves here; a line added further down would
    // be skipped for such a pet.
    if (!skill) return;
    panel.get<ImageView>(tag::SkillIcon).setPicture(skill->icon);
    panel.get<Text>(tag::SkillName).setText(skill->name);
    panel.get<Text>(tag::SkillText).setText(skill->description);
}

Ref<Widget> levelUp(const game_data_cj& before, const game_data_cj& after,
                    const std::vector<quorvel_daoju_data>& rewards) {
    const Ref<Widget> popup = StudioUtils::widgetFromJsonFile("scenes/quorvel_pet/quorvel_pet_5.ExportJson");
    popup->get<AtlasText>(tag::OldFavourLevel).setNumber(before.level);
    popup->get<AtlasText>(tag::NewFavourLevel).setNumber(after.level);
    // The grade box shows only if the grade has changed, but its picture and text are filled
    // either way.
    popup->get(tag::NewGradeBox).setVisible(after.grade != before.grade);
    popup->get<ImageView>(tag::NewGradeIcon).setPicture(gradeImageOf(after));
    auto& grade = popup->get<Text>(tag::NewGrade);
    // The popup has just been loaded, so the widget's text is still the format. On a popup already
    // filled this would find no place for the number.
    grade.setText(formatText(grade.text(), after.grade));
    // Only the first reward is shown, and front() must not be called on an empty list.
    if (!rewards.empty()) showReward(*popup, rewards.front());
    return popup;
}

Ref<Widget> levelUp(const game_data_pets& before, const game_data_pets& after) {
    const Ref<Widget> popup = StudioUtils::widgetFromJsonFile("scenes/quorvel_pet/quorvel_pet_6.ExportJson");
    popup->get<Text>(tag::OldPetLevel).setNumber(before.level);
    popup->get<Text>(tag::NewPetLevel).setNumber(after.level);
    popup->get<Text>(tag::OldValue).setNumber(before.value);
    popup->get<Text>(tag::NewValue).setNumber(after.value);
    popup->get<Text>(tag::OldTitle).setText(before.title);
    popup->get<Text>(tag::NewTitle).setText(after.title);
    const dic_data_skills* skill = ConstantsLoader::skillConf(after.skillId);
    // The pointer itself is the condition: without a skill its icon, name and label are hidden.
    for (const int part : {tag::NewSkillIcon, tag::NewSkillName, tag::NewSkillLabel})
        popup->get(part).setVisible(skill);
    if (skill) {
        popup->get<ImageView>(tag::NewSkillIcon).setPicture(skill->icon);
        popup->get<Text>(tag::NewSkillName).setText(skill->name);
    }
    return popup;
}

}  // namespace pet_panels
