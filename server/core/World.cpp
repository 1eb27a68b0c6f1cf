/*
 * Each transaction runs an action against the loaded state, then either commits it or rolls it
 * back. The action's refusals and pushes gather in one shared outcome, which the caller receives
 * at the end. A failed commit counts as a refusal too, so its pushes are dropped with the rest.
 */
#include "server/core/World.h"

#include <utility>

#include "engine/base/Clock.h"

namespace server {

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

}  // namespace

// `options` is declared before `_random` and so is ready when the seed is read.
World::World(Options chosen, std::unique_ptr<Store> store, Sheets sheets)
    : options(std::move(chosen)),
      _store(std::move(store)),
      _sheets(std::move(sheets)),
      _random(options.seed ? *options.seed : std::random_device{}()) {}

Outcome World::transact(const std::function<void()>& action) {
    action();
    if (!refused() && !_store->commit()) refuse(status::NotSaved);
    if (refused()) {
        _store->rollback();
        _outcome.pushes.clear();
    }
    // Leaves a fresh outcome behind; otherwise one refusal would also fail the next transaction.
    return std::exchange(_outcome, {});
}

void World::refuse(int status) {
    if (!refused()) _outcome.status = status;
}

int64_t World::now() { return eng::clock::seconds(); }

int World::today() { return static_cast<int>(now() / SecondsPerDay); }

int World::secondsUntilTomorrow() { return SecondsPerDay - static_cast<int>(now() % SecondsPerDay); }

}  // namespace server
