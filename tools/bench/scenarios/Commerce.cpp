/*
 * Registers the shop, with a further tap on its honour tab, and the wheel, which is reached
 * through the shop.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

constexpr int HonourTab = 5, Wheel = 10815;

const bench::Scenario shop("shop", [](bench::Session& session) {
    session.tap(hub_tag::Shop);
    session.settle();
    session.tap(HonourTab);
});

const bench::Scenario wheel("wheel", [](bench::Session& session) {
    session.tap(hub_tag::Shop);
    session.settle();
    session.tap(Wheel);
    session.settle();
});

}  // namespace
