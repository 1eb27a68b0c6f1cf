/*
 * Has the server's side work out a fight and write its record, then replays that in the game until
 * the first skill, so what is measured starts there.
 */
#include "base/ReadBuffer.h"
#include "battle/replay/FightArenaLayer.h"
#include "server/fight/Records.h"
#include "tools/bench/GameBench.h"

namespace {

// Six against six with pets, measured from the first skill's cut-in on.
const bench::Scenario battleRow("battle", [](bench::Session& session) {
    server::Writer record;
    session.server().withWorld([&](server::World& world) {
        server::Team first = server::enemyTeam(world, {53, 2, 17, 3, 4, 56}, 40);
        server::Team second = server::enemyTeam(world, {14, 13, 16, 7, 11, 12}, 40);
        first.pet = {.id = 1, .stage = 3};
        second.pet = {.id = 4, .stage = 3};
        server::writeBareRecord(record, server::simulate(world, first, second));
    });
    session.open([&] {
        ReadBuffer body(record.bytes(), IO_Endian::Big);
        battle::open(FightTypeFrom::Replay, body);
    });

    // The first child of the fighter layer turns visible with a skill; the wait depends on it
    // staying first.
    eng::Node& dimmer = *static_cast<FightArenaLayer&>(session.waitFor("FightArenaLayer")).fighterLayer().children()[0];
    session.waitUntil([&] { return dimmer.isVisible(); }, "a skill");
});

}  // namespace
