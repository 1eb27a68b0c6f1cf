/*
 * Builds the page of one chapter in a single pass: first the scenery from the chapter's row, then
 * an icon for each of the player's stages that belongs to it. CreateICON decides between a plain
 * picture, a plain button and the larger holder of the other modes, and gives the tappable ones
 * the stage's id and the callback. Nothing here updates an icon later, so changed records need a
 * new page.
 */
#include "modes/stages/ChapterPage.h"

#include "core/StudioUtils.h"
#include "data/ConstantsLoader.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "modes/stages/StageRules.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/NodeGrayUtils.h"

namespace {

namespace tag {
enum { OneStar = 43, Icon = 46, Name = 47 };
}

constexpr eng::Vec2 TitlePoint{488, 530};
constexpr int BossZOrder = 5;

}  // namespace

ChapterPage::ChapterPage(int chapterId, TapCallback onStage) : Panel(eng::windowSize()), _onStage(std::move(onStage)) {
    // An unknown chapter has no scenery, but its stages are still added.
    if (const dic_data_plate* chapter = ConstantsLoader::plateConf(chapterId)) addScenery(*chapter);
    for (const auto& [id, stage] : MajorInfo::getInstance()->stages) {
        const dic_data_pass* row = ConstantsLoader::passConf(id);
        // Position and icon come from the row, so a stage without one is left out.
        if (row && stage.chapterId == chapterId) CreateICON(stage, *row);
    }
}

void ChapterPage::addScenery(const dic_data_plate& chapter) {
    BGMgr::addBG(this, chapter.background);

    // The armature is named like its file without the ending: "rain.ExportJson" gives "rain". A
    // name without the ending is kept whole.
    const std::string name = chapter.armatureFile.substr(0, chapter.armatureFile.rfind(".ExportJson"));
    eng::Armature* weather = addChild(eng::Armature::create("scenes/quorvel-map/" + chapter.armatureFile, name));
    weather->setPosition(size().centre());
    weather->play("Animation1");
    // The animation serves as a set of stills. The row counts them from 1, so frame 3 is held at
    // 2.
    weather->holdAt(chapter.frame - 1);

    addChild(eng::ImageView::create("ui_gk1126.png"))->setPosition(TitlePoint);
    addChild(eng::ImageView::create(chapter.titleImage))->setPosition(TitlePoint);
}

void ChapterPage::CreateICON(const game_data_pass& stage, const dic_data_pass& row) {
    const bool current = stage.id == MajorInfo::getInstance()->currentStage;
    if (row.mode == dic_data_pass::Plain && stage.open && !current) {
        // It has been won, and is not played again.
        addChild(eng::ImageView::create(row.icon))->setPosition(row.position);
        return;
    }
    // A plain stage that is not open becomes a button too, and its tap reaches _onStage like that
    // of the current one.
    eng::Widget* button = row.mode == dic_data_pass::Plain
                              ? addChild(eng::Button::create(current ? "ui_gk111.png" : "ui_gk110.png"))
                              : CreateICONHelper(stage, row, current);
    button->setPosition(row.position);
    button->setUserData(stage.id);
    button->onTap(_onStage);
}

eng::Widget* ChapterPage::CreateICONHelper(const game_data_pass& stage, const dic_data_pass& row, bool current) {
    eng::Widget* holder =
        addChild(StudioUtils::widgetFromJsonFile("scenes/quorvel_pass/quorvel_pass_5.ExportJson"), BossZOrder);
    holder->setAnchor(eng::anchor::Middle);
    holder->get<eng::Text>(tag::Name).setText(row.name);
    auto& icon = holder->get<eng::ImageView>(tag::Icon);
    icon.setPicture(row.icon);

    const bool reached = current || stage.open;
    NodeGrayUtils::setGray(&icon, !reached);
    // The star pictures have consecutive tags, one for each result: two stars show 43 + 2 - 1 = 44
    // alone. No stars, or a stage not reached, show none.
    for (int stars = 1; stars <= stages::MostStars; ++stars)
        holder->get(tag::OneStar + stars - 1).setVisible(reached && stage.stars == stars);
    if (current) {
        eng::Armature* marker = icon.addChild(eng::Armature::create("ass/kqzd_01.ExportJson", "kqzd_01"));
        marker->setPosition({icon.width() / 2, 0});
        marker->play(0);
    }
    return holder;
}
