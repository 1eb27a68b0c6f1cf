/*
 * Turns a fight's record into a battle behind a loading screen. The record is read whole before
 * anything is created, then moved into the battle layer, which returns the card ids that the
 * loading screen is given. With a host both are laid over it; a stage fight never has one.
 */
#include "battle/BattleEntry.h"

#include "base/Routes.h"
#include "base/Saturating.h"
#include "battle/replay/FightArenaLayer.h"
#include "battle/stage/FightLayer.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "engine/base/Log.h"
#include "ui/LoadLayer.h"

namespace text_id {
enum { RecordIncomplete = 54 };
}

namespace battle {
namespace {

// The child filter below finds the loading screen by this tag, so the two constants must agree.
static_assert(OverlayTag == LoadLayer::OverlayTag);

bool refuse() {
    eng::log("a fight record ends early and was not played");
    routes::showToast(lang::text(text_id::RecordIncomplete));
    return false;
}

// The loading screen's kind over a host, and its depth there.
std::pair<LoadLayer::Type, int> overlayFor(FightTypeFrom from) {
    switch (from) {
    case FightTypeFrom::Exploration: return {LoadLayer::ExplorationFight, 0};
    case FightTypeFrom::TreasureHunt: return {LoadLayer::TreasureFight, 10000};
    case FightTypeFrom::GuildWar: return {LoadLayer::GuildFight, 15151};
    default: return {LoadLayer::GuildFight, 0};
    }
}

}  // namespace

bool open(FightTypeFrom from, ReadBuffer& body, Options options) {
    std::optional<FightRecord> record = readFightRecord(body, from);
    if (!record) return refuse();
    open(from, std::move(*record), std::move(options));
    return true;
}

void open(FightTypeFrom from, FightRecord record, Options options) {
    // Fetched first, because the options are moved into the battle two lines on.
    eng::Node* host = options.host;
    const auto battle = FightArenaLayer::create();
    std::vector<int> cardIds = battle->loadFightAllResource(from, std::move(record), std::move(options));
    if (!host) return LoadLayer::open(LoadLayer::Battle, battle, std::move(cardIds));

    const auto [type, zOrder] = overlayFor(from);
    LoadLayer::openOver(*host, type, battle, std::move(cardIds), zOrder);
    // The filter looks for the overlay at each call, so it accepts every child again once the
    // overlay has gone and need not be taken off.
    host->setChildFilter(
        [host](const eng::Node& child) { return child.tag() == OverlayTag || !host->child(OverlayTag); });
}

bool openStage(int stageId, bool firstClear, ReadBuffer& body) {
    std::optional<FightRecord> record = readStageRecord(body);
    if (!record) return refuse();
    const auto battle = FightLayer::create();
    LoadLayer::open(LoadLayer::Battle, battle, battle->loadFightAllResource(stageId, firstClear, std::move(*record)));

    if (const dic_data_pass* stage = ConstantsLoader::passConf(stageId)) {
        int& stamina = MajorInfo::getInstance()->stamina;
        // Stamina 3 with a cost of 5 gives -2, which is raised to 0. A stage without a
        // configuration costs nothing.
        stamina = std::max(saturatingSubtract(stamina, stage->staminaCost), 0);
    }
    return true;
}

}  // namespace battle
