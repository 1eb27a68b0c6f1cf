/*
 * Prepares the player's records, resets them for another role, and answers questions about
 * unlocked features, tutorial steps and the stamina cap. The answers combine the role's state with
 * the configuration sheets, so the sheets must be loaded first.
 */
#include "data/MajorInfo.h"

#include <fmt/printf.h>

#include "base/Routes.h"
#include "data/DatabaseMgr.h"
#include "data/PushStores.h"
#include "data/serviceAllMsg.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PetRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/services/KeyValueStore.h"

void MajorInfo::loadQuorvelesData() {
    for (const auto& [id, row] : DatabaseMgr::Data_soldier)
        if (id <= LastHeroineId) cards[id].id = id;
    for (const auto& [id, row] : DatabaseMgr::Data_cj) favours[id].id = id;
    for (const auto& [id, row] : DatabaseMgr::Data_pet_adv) pets[id].id = id;
}

void MajorInfo::forgetRole() {
    // Assigns the base class alone, so channel survives. It also empties the record maps, hence
    // the refill that follows.
    PlayerState::operator=({});
    loadQuorvelesData();
    forgetRoleSettings();
    clearPushStores();
    serviceAllMsg::getInstance()->forgetRole();
}

void MajorInfo::forgetRoleSettings() {
    StageMapMode::sType = StageMapMode::Normal;
    PetItemCounts::pPetGlobalData = {};
}

bool MajorInfo::isFeatureOpen(int featureId) const {
    const auto* rule = ConstantsLoader::funcOpenConf(featureId);
    return !rule || rule->passes(level, highestStage, featureValueA, featureValueB);
}

bool MajorInfo::functionOpen(int featureId) const {
    if (isFeatureOpen(featureId)) return true;
    // The row exists here: isFeatureOpen() gives true for a feature without one.
    routes::showToast(ConstantsLoader::funcOpenConf(featureId)->lockedMessage);
    return false;
}

bool MajorInfo::showGuide(const GuideEntry& entry) {
    constexpr int StepAfterFirstChain = 99;
    constexpr int StepsPerFeatureGuide = 100;

    guideShown = false;
    if (guideStep == 0) return false;
    // A negative step becomes 99, which is no multiple of 100 and so skips the hub and seen checks
    // below; step 200 has to pass them.
    if (guideStep < 0) guideStep = StepAfterFirstChain;
    // A feature guide starts on the hub only, and only once.
    const bool startsGuide = guideStep % StepsPerFeatureGuide == 0;
    if (startsGuide && (!routes::isHub(entry.screen) || eng::settings().getBool(guideSeenKey(guideStep)))) return false;

    guideShown = true;
    routes::showGuide(guideStep, entry);
    return true;
}

void MajorInfo::hideGuide() const {
    if (guideShown) routes::hideGuide();
}

// Contains the role id, so that one role's seen guides don't hide another's.
std::string MajorInfo::guideSeenKey(int step) const { return fmt::sprintf("GUIDE_STEP_%s_%d", roleId, step); }

int MajorInfo::staminaCap() const {
    constexpr int CapWithoutRow = 100;
    const auto* row = ConstantsLoader::vipConf(vip);
    return row ? row->staminaCap : CapWithoutRow;
}
