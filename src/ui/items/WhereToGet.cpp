/*
 * Fills a list with tappable stage icons, for a panel of its own or for a list inside another
 * panel. Both ways go through listStages(), which skips ids without a row and grays the stages
 * that the player has not reached. A tap tests the stage again, then either shows a toast or sets
 * the map's mode and goes there. For an item that no stage drops, the shortcut shows the row's
 * text as a hint instead.
 */
#include "ui/items/WhereToGet.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/StageRows.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/NodeGrayUtils.h"

namespace text_id {
enum { StageNotReached = 49 };
}

namespace {

constexpr int CloseTag = 103;
constexpr float PanelIconScale = 0.75f;
constexpr float ShortcutIconScale = 0.6f;
constexpr float ShortcutGap = 26;

bool isOpen(int stageId) {
    const MajorInfo& player = *MajorInfo::getInstance();
    // Normal and elite stages have separate progress, and ids count upwards within each: with a
    // highest normal stage of 12, stage 12 is open and stage 13 is not.
    return stageId <= (stageId < FirstEliteStage ? player.highestStage : player.highestEliteStage);
}

void goToStage(int stageId) {
    eng::log("passid = %d", stageId);
    if (!isOpen(stageId)) return routes::showToast(lang::text(text_id::StageNotReached));
    // The route is given just the id, so the mode is passed through this shared variable, set
    // before the call.
    StageMapMode::sType = stageId < FirstEliteStage ? StageMapMode::Normal : StageMapMode::Elite;
    routes::showStage(stageId);
}

// The stage's name under its icon, at the same size whatever the icon's scale.
void addCaption(eng::ImageView& icon, const std::string& name, float scale) {
    // A little wider than the icon: a long name wraps rather than reach into its neighbour's.
    constexpr float Points = 14, Overhang = 4, Gap = 4;
    // Sizes are divided by the icon's scale because the caption, as its child, is scaled with it:
    // at 0.75, 14 / 0.75 is about 18.7, which shows as 14 again.
    eng::Text* caption = icon.addChild(eng::Text::create(name, Points / scale));
    caption->setColor(palette::Text);
    caption->setAlignment({0.5f, 1});
    // A height of 0 leaves the text free to grow downwards as it wraps.
    caption->setSize({icon.width() + Overhang / scale, 0});
    caption->setAnchor({0.5f, 1});
    caption->setPosition({icon.width() / 2, -Gap / scale});
}

void listStages(eng::ListView& list, const std::string& ids, float scale) {
    // Icons hang from the top, so that their captions fit below them.
    list.setItemAlignment(1);
    for (const int stageId : sheet::numbers(ids, ',')) {
        const auto* stage = ConstantsLoader::passConf(stageId);
        if (!stage) continue;
        eng::ImageView* icon = list.pushItem(eng::ImageView::create(stage->icon));
        icon->setScale(scale);
        addCaption(*icon, stage->name, scale);
        icon->setUserData(stageId);
        // The id is captured by value, so the tap does not depend on the row or the string it came
        // from.
        icon->onTap([stageId](eng::Widget&) { goToStage(stageId); });
        // Gray is just a look: a closed stage keeps its tap, which explains by a toast why it does
        // not open.
        NodeGrayUtils::setGray(icon, !isOpen(stageId));
    }
}

const ItemRow* sourceRow(int itemId, enum_quorvel_goods kind) {
    // Other kinds have no source row here, so the shortcut for them shows neither stages nor a
    // hint.
    if (kind == enum_quorvel_goods::Weapon) return ConstantsLoader::weaponConf(itemId);
    return kind == enum_quorvel_goods::Soul ? ConstantsLoader::soulConf(itemId) : nullptr;
}

}  // namespace

bool NavJumper::init() {
    if (!BaseLayer::init()) return false;
    eng::Widget& root = ui::addLayout(*this, "quorvel_common_7.ExportJson", [this](eng::Widget& button) {
        if (button.tag() == CloseTag) removeFromParent();
    });
    root.setTouchEnabled(true);
    _list = root.findNamed<eng::ListView>("ListView");
    return true;
}

void NavJumper::setDatas(const std::string& ids) {
    // The list is found in init(), by its name in the layout.
    if (!_list) return;
    _list->removeAllItems();
    listStages(*_list, ids, PanelIconScale);
}

eng::Ref<passShortcut> passShortcut::create(eng::ListView* list, int itemId, enum_quorvel_goods kind) {
    const auto shortcut = eng::make<passShortcut>();
    // Emptied before the lookup, so an unknown item does not leave the stages of the last one.
    list->removeAllItems();
    const ItemRow* row = sourceRow(itemId, kind);
    // `whereKind` tells how to read `whereText`: as the hint itself for 0, else as stage ids.
    if (row && row->whereKind != 0) {
        list->setItemMargin(ShortcutGap);
        listStages(*list, row->whereText, ShortcutIconScale);
    } else if (row) {
        eng::Text* hint = shortcut->addChild(eng::Text::create(row->whereText));
        hint->setSize(list->size());
        // The list's bounds are in its parent's space, which is why the result has to be added to
        // that parent.
        hint->setPosition(list->bounds().centre());
    }
    // With stages, this node stays empty, as the icons belong to the list.
    return shortcut;
}
