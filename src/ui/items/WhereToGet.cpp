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
#include "ui/widgets/NodeGrayUtils.h"

namespace text_id {
enum { StageNotReached = 49 };
}

namespace {

constexpr int CloseTag = 103;
constexpr float PanelIconScale = 0.75f;
constexpr float ShortcutIconScale = 0.6f;
constexpr float ShortcutGap = 20;

bool isOpen(int stageId) {
    const MajorInfo& player = *MajorInfo::getInstance();
    return stageId <= (stageId < FirstEliteStage ? player.highestStage : player.highestEliteStage);
}

void goToStage(int stageId) {
    eng::log("passid = %d", stageId);
    if (!isOpen(stageId)) return routes::showToast(lang::text(text_id::StageNotReached));
    StageMapMode::sType = stageId < FirstEliteStage ? StageMapMode::Normal : StageMapMode::Elite;
    routes::showStage(stageId);
}

void listStages(eng::ListView& list, const std::string& ids, float scale) {
    for (const int stageId : sheet::numbers(ids, ',')) {
        const auto* stage = ConstantsLoader::passConf(stageId);
        if (!stage) continue;
        eng::ImageView* icon = list.pushItem(eng::ImageView::create(stage->icon));
        icon->setScale(scale);
        icon->setUserData(stageId);
        icon->onTap([stageId](eng::Widget&) { goToStage(stageId); });
        NodeGrayUtils::setGray(icon, !isOpen(stageId));
    }
}

const ItemRow* sourceRow(int itemId, enum_quorvel_goods kind) {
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
    if (!_list) return;
    _list->removeAllItems();
    listStages(*_list, ids, PanelIconScale);
}

eng::Ref<passShortcut> passShortcut::create(eng::ListView* list, int itemId, enum_quorvel_goods kind) {
    const auto shortcut = eng::make<passShortcut>();
    list->removeAllItems();
    const ItemRow* row = sourceRow(itemId, kind);
    if (row && row->whereKind != 0) {
        list->setItemMargin(ShortcutGap);
        listStages(*list, row->whereText, ShortcutIconScale);
    } else if (row) {
        eng::Text* hint = shortcut->addChild(eng::Text::create(row->whereText));
        hint->setSize(list->size());
        hint->setPosition(list->bounds().centre());
    }
    return shortcut;
}
