/*
 * Defines the bench scenario that opens layerQuorvel through a button tag kept here, not in
 * hub_tag.
 */
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario heroines("heroines", [](bench::Session& session) {
    constexpr int HeroinesButton = 119;
    session.tap(HeroinesButton);
    session.waitFor("layerQuorvel");
    session.settle();
});

}  // namespace
