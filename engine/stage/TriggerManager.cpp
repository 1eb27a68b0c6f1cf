/*
 * Builds triggers from a scene file's JSON and passes events on to them in file order. read()
 * makes a trigger from an entry, and construct() makes its parts through the registered factories,
 * so a class must be registered before a file that names it is loaded.
 */
#include "engine/stage/TriggerManager.h"

#include <algorithm>

#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace eng {

TriggerManager& triggers() {
    static TriggerManager manager;
    // The parts are let go at the shutdown event and not left to the destruction of statics after
    // main() has ended.
    static const Subscription release = events().listen(ShutDownEvent, [](const Event&) { manager.clear(); });
    return manager;
}

void TriggerManager::load(const Json& triggers, Object* scene) {
    clear();
    _scene = scene;
    for (const Json& entry : triggers.items()) {
        if (auto trigger = read(entry)) _triggers.push_back(std::move(trigger));
    }
}

void TriggerManager::clear() {
    // The list is emptied before any trigger is discarded, so a removeAll() that calls back into
    // the manager finds no half-cleared list. The exchanged copy keeps the triggers alive until
    // the loop ends.
    for (const auto& trigger : std::exchange(_triggers, {})) trigger->discard();
}

void TriggerManager::dispatch(TriggerEvent event) {
    if (!_scene) return;
    // The copy lets an action change the list during the loop. A trigger removed meanwhile is
    // still visited, but discard() has disabled it, so handle() returns at once.
    for (const auto& trigger : std::vector(_triggers)) trigger->handle(event);
}

Trigger* TriggerManager::find(int id) const {
    const auto found = std::ranges::find_if(_triggers, [id](const auto& trigger) { return trigger->id() == id; });
    return found == _triggers.end() ? nullptr : found->get();
}

void TriggerManager::remove(int id) {
    // Holds the trigger past its erasure, so that discard() has an object to work on.
    const Ref<Trigger> trigger = find(id);
    if (!trigger) return;
    std::erase_if(_triggers, [&](const auto& other) { return other.get() == trigger.get(); });
    trigger->discard();
}

Ref<Trigger> TriggerManager::read(const Json& entry) const {
    std::set<TriggerEvent> events;
    // The file gives an event as its position in TriggerEvent: 0 is Enter, 3 is Frame. The
    // fallback -1 equals none of them, so it never matches an event.
    for (const Json& event : entry["events"].items()) events.insert(static_cast<TriggerEvent>(event.asInt(-1)));
    auto trigger = make<Trigger>(entry["id"].asInt(), std::move(events), entry["once"].asBool());
    trigger->setEnabled(entry["enabled"].asBool(true));
    for (const Json& condition : entry["conditions"].items()) {
        if (!trigger->add(construct(condition), condition)) {
            // Lets the conditions added so far clean up. Without the one that failed, the trigger
            // would fire when it should not.
            trigger->discard();
            return nullptr;
        }
    }
    for (const Json& action : entry["actions"].items()) trigger->add(construct(action), action);
    return trigger;
}

Ref<TriggerPart> TriggerManager::construct(const Json& entry) const {
    const std::string name = entry["class"].asString();
    const auto found = _classes.find(name);
    if (found != _classes.end()) return found->second();
    reportMissing(name, "no such condition or action");
    return nullptr;
}

}  // namespace eng
