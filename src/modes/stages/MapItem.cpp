/*
 * Turns a tile-map file into a chapter that can be tapped. The constructor reads the map's
 * properties and the objects of its "Pass-data" group into _info and puts a button on each stage
 * as it goes, so info() is complete as soon as the item exists.
 */
#include "modes/stages/MapItem.h"

#include "base/StrUtils.h"
#include "data/sheets/SheetRow.h"
#include "engine/tilemap/TileMap.h"
#include "ui/effects/effectsMgr.h"

namespace {

constexpr eng::Size ButtonSize{72, 72};

// A missing property reads as empty text, so readStage needs no checks of its own.
std::string textOf(const eng::MapProperties& properties, const char* key) {
    const auto found = properties.find(key);
    return found == properties.end() ? "" : found->second;
}

int numberOf(const eng::MapProperties& properties, const char* key) { return StrUtils::toInt(textOf(properties, key)); }

stagedata readStage(const eng::MapObject& object) {
    const eng::MapProperties& properties = object.properties;
    // The values follow the order of stagedata's fields. Neighbours of the same type, such as
    // fight value and power, would swap without a compile error.
    return {numberOf(properties, mapMgr::stage_attr_id),
            textOf(properties, mapMgr::stage_attr_name),
            textOf(properties, mapMgr::stage_attr_desc),
            object.flag(mapMgr::stage_attr_open),
            object.flag(mapMgr::stage_attr_boss),
            numberOf(properties, mapMgr::stage_attr_fight),
            numberOf(properties, mapMgr::stage_attr_power),
            sheet::numbers(textOf(properties, mapMgr::stage_attr_npcs)),
            sheet::numbers(textOf(properties, mapMgr::stage_attr_goods)),
            object.rect};
}

}  // namespace

MapItem::MapItem(const std::string& mapFile, const eng::Widget::TapCallback& onStage) {
    const eng::TileMap* map = addChild(eng::TileMap::create(mapFile));
    setSize(map->size());
    _info.nextLevel = numberOf(map->properties(), mapMgr::map_next_lv);
    _info.stageCount = numberOf(map->properties(), mapMgr::map_stage_count);
    // The reference to the new entry holds only until the next emplace_back, which may move the
    // vector; addStageButton therefore keeps nothing but the id.
    for (const eng::MapObject& object : map->objects("Pass-data"))
        addStageButton(_info.stages.emplace_back(readStage(object)), onStage);
}

void MapItem::addStageButton(const stagedata& stage, const eng::Widget::TapCallback& onStage) {
    eng::Widget* button = addChild(eng::Widget::create());
    button->setSize(ButtonSize);
    // The object's rectangle gives the place, not the size: 100 by 60 at (200, 300) puts a 72 by
    // 72 button around (250, 330).
    button->setPosition(stage.rect.centre());
    button->setBright(stage.open);
    button->setUserData(stage.id);
    button->onTap(onStage);
    effectsMgr::addArmature(button, "animated/ani_quorvel_stage_icon/ani_quorvel_stage_icon.ExportJson",
                            "ani_quorvel_stage_icon", ButtonSize.centre());
}
