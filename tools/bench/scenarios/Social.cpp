/*
 * Defines two bench scenarios that tap a hub button and settle, without waiting for a named class.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario friends("friends", [](bench::Session& session) {
    session.tap(hub_tag::Friends);
    session.settle();
});

const bench::Scenario ranking("ranking", [](bench::Session& session) {
    session.tap(hub_tag::Ranking);
    session.settle();
});

}  // namespace
