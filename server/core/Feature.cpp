/*
 * Gathers the features' handlers and hooks into one registry. Each Feature object records its
 * describe function while static objects are constructed, and the first call of Feature::all runs
 * them by name and keeps the result.
 */
#include "server/core/Feature.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace server {

namespace {

// A static inside a function exists as soon as the first Feature needs it, whatever order the
// files are initialised in.
auto& features() {
    static std::multimap<std::string, void (*)(Registry&)> byName;
    return byName;
}

void add(std::map<int, Registry::GuestHandler>& handlers, int command, Registry::GuestHandler handler) {
    if (handlers.try_emplace(command, std::move(handler)).second) return;
    eng::log("practice server: two features answer command %d", command);
    std::abort();
}

}  // namespace

// Wraps the handler so that it runs only with a role id in the session, and after the role has
// caught up.
void Registry::request(int command, std::function<void(Call&)> handler) {
    guestRequest(command, [handler = std::move(handler)](GuestCall& guest) {
        if (guest.sessionRoleId.empty()) return guest.refuse(status::NotLoggedIn);
        Role role(guest.world, guest.sessionRoleId);
        role.catchUp();
        Call call{guest, role};
        handler(call);
    });
}

void Registry::guestRequest(int command, GuestHandler handler) { add(gameHandlers, command, std::move(handler)); }

void Registry::centreRequest(int command, GuestHandler handler) { add(centreHandlers, command, std::move(handler)); }

Feature::Feature(const char* name, void (*describe)(Registry&)) { features().emplace(name, describe); }

// Features constructed after the first call are not included.
const Registry& Feature::all() {
    static const Registry registry = [] {
        Registry filled;
        for (const auto& [name, describe] : features()) describe(filled);
        return filled;
    }();
    return registry;
}

}  // namespace server
