/*
 * Registers the sign-in and achievements screens, each one tap from the hub and measured once
 * settled.
 */
#include "hub/HubTags.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario signIn("sign-in", [](bench::Session& session) {
    session.tap(hub_tag::Rewards);
    session.settle();
});

const bench::Scenario achievements("achievements", [](bench::Session& session) {
    session.tap(hub_tag::Tasks);
    session.settle();
});

}  // namespace
