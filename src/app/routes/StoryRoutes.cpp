/*
 * Builds a story battle from a fight record and lets callers start, wound and unload it through a
 * plain node. Those three calls do nothing on a node that is no FightArenaLayer, null included.
 */
#include "base/ReadBuffer.h"
#include "base/Routes.h"
#include "battle/record/BuiltInStory.h"
#include "battle/replay/FightArenaLayer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace routes {

Screen createStoryBattle(const StoryFight& fight) {
    // No file name means the built-in story; a file that can't be read counts as empty text.
    const std::string text = fight.file.empty() ? "" : eng::files::read(fight.file).value_or("");
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // The span only views bytes, so bytes has to outlive the reading.
    ReadBuffer in(fight.file.empty() ? builtInStory() : std::span(bytes), IO_Endian::Big);
    std::optional<FightRecord> record = readFightRecord(in, FightTypeFrom::Story, fight.withExtra);
    if (!record) {
        eng::reportMissing(fight.file, "not a fight record");
        return nullptr;
    }

    battle::Options options;
    // The callback is copied, so it does not depend on fight staying alive, and the battle's int
    // result is dropped.
    if (fight.onEnd) options.onEnd = [onEnd = fight.onEnd](int) { onEnd(); };
    const auto battle = FightArenaLayer::create();
    battle->loadFightAllResource(FightTypeFrom::Story, std::move(*record), std::move(options));
    battle->setRoundLimit(fight.roundLimit);
    battle->setWoundsStoryLeads(fight.withExtra);
    return battle;
}

void startStoryBattle(eng::Node* battle) {
    if (auto* layer = dynamic_cast<FightArenaLayer*>(battle)) layer->startFight();
}

void unloadStoryBattle(eng::Node* battle) {
    if (auto* layer = dynamic_cast<FightArenaLayer*>(battle)) layer->delectFightData();
}

void woundStoryLeads(eng::Node* battle) {
    if (auto* layer = dynamic_cast<FightArenaLayer*>(battle)) layer->woundStoryLeads();
}

}  // namespace routes
