/*
 * Defines the bench scenario that opens GangLayer from the hub by tag.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario guild("guild", [](bench::Session& game) {
    game.tap(hub_tag::Guild);
    game.waitFor("GangLayer");
    game.settle();
});

}  // namespace
