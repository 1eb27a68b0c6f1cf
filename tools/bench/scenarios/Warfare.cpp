/*
 * Defines two bench scenarios: one walks from the hub through the guild screens to GangFightMap,
 * the other replaces the scene with TowerMain directly, without a tap.
 */
#include "core/SceneMgr.h"
#include "hub/HubTags.h"
#include "modes/tower/TowerMain.h"
#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario warMap("guild war", [](bench::Session& session) {
    constexpr int War = 3068, SignUp = 129, Enter = 130;
    session.tap(hub_tag::Guild);
    session.waitFor("GangLayer");
    session.tap(War);
    session.waitFor("GangFightMain");
    // Settles before each tap, so Enter is not tapped straight after SignUp.
    for (const int button : {SignUp, Enter}) {
        session.settle();
        session.tap(button);
    }
    session.waitFor("GangFightMap");
});

const bench::Scenario tower("trial tower", [](bench::Session& session) {
    session.open([] { SceneMgr::getInstance()->replace(TowerMain::create()); });
    session.waitFor("TowerMain");
    session.settle();
});

}  // namespace
