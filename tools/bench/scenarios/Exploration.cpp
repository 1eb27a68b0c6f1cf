/*
 * Registers the exploration map, entered by a tap at a fixed point inside open(), which restarts
 * the measure.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario map("exploration map", [](bench::Session& session) {
    constexpr eng::Vec2 FrontEra{430, 270};
    session.tap(hub_tag::Exploration);
    session.waitFor("CircleItems");
    session.open([&] { session.driver().tap(FrontEra); });
    session.waitFor("MapScenery");
});

}  // namespace
