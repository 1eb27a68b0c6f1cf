/*
 * Measures the bag with 500 stacks while it scrolls; the bag is filled on the server's side before
 * the screen opens.
 */
#include "data/DatabaseMgr.h"
#include "data/sheets/ItemRows.h"
#include "engine/widgets/ListView.h"
#include "hub/HubTags.h"
#include "items/BagTags.h"
#include "server/model/Role.h"
#include "tools/bench/GameBench.h"

namespace {

constexpr int Stacks = 500;
constexpr int FirstExtraId = WeaponIdOffset + 2000;

// The game has fewer kinds of item than that, so its weapons are repeated under new ids.
void fillBag(server::Role& role) {
    auto& weapons = DatabaseMgr::Data_weapon;
    auto& counts = role.state<server::Bag>().counts;
    counts.clear();
    auto model = weapons.begin();
    for (int id = FirstExtraId; id < FirstExtraId + Stacks; ++id) {
        (weapons[id] = model++->second).id = id;
        counts[id] = id % 99 + 1;
    }
}

const bench::Scenario bag("bag of 500, scrolling", [](bench::Session& game) {
    game.server().withRole(fillBag);
    game.tap(hub_tag::Bag);
    auto& grid = game.waitFor("packLayer").get<eng::ListView>(bag_tag::Grid);
    game.settle();
    // Moves 0.2 percent a frame, so the 300 measured frames go from 0 to 59.8 percent. The list
    // must stay open until then, as the callback keeps a reference to it.
    game.everyFrame = [&grid](int frame) { grid.jumpToPercent(frame % 500 / 5.0f); };
});

}  // namespace
