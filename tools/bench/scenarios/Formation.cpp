/*
 * Defines the bench scenario that opens LieZhenLayer from the hub by tag.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario formation("formation", [](bench::Session& game) {
    game.tap(hub_tag::Formation);
    game.waitFor("LieZhenLayer");
    game.settle();
});

}  // namespace
