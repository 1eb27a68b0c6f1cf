/*
 * Registers two rows, the ladder, reached through the arena's own layer, and the treasure hunt,
 * both measured once nothing is outstanding from the server.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario ladder("ladder", [](bench::Session& session) {
    constexpr int LadderButton = 6;
    session.tap(hub_tag::Arena);
    session.waitFor("ArenaMainLayer");
    session.tap(LadderButton);
    session.waitFor("ArenaLayer");
    session.settle();
});

const bench::Scenario treasureHunt("treasure hunt", [](bench::Session& session) {
    session.tap(hub_tag::TreasureHunt);
    session.waitFor("indianaLayer");
    session.settle();
});

}  // namespace
