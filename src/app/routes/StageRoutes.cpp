/*
 * Creates the stage and chapter maps, and shows the map for a given stage.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "modes/stages/layerMap.h"
#include "modes/stages/layerPass.h"

namespace routes {

namespace {

// The stage is set before the map is shown.
eng::Ref<layerMap> mapAt(int stageId) {
    const eng::Ref<layerMap> map = layerMap::create();
    map->setUserData(stageId);
    return map;
}

}  // namespace

Screen createStageMap() { return layerPass::create(); }

Screen createChapterMap() { return layerMap::create(); }

void showStage(int stageId) { SceneMgr::getInstance()->replace(mapAt(stageId)); }

void returnToStage(int stageId) {
    const eng::Ref<layerMap> map = mapAt(stageId);
    // Unlike showStage, coming back clears the opening flag before the map is shown.
    map->clearOpeningFlag();
    SceneMgr::getInstance()->replace(map);
}

}  // namespace routes
