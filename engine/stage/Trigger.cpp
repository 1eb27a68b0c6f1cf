/*
 * Decides whether a trigger fires, and runs it. add() links a part to its trigger and prepares it,
 * and conditions and actions then share one list, told apart by their type. An event passes
 * through handle(), where the enabled flag, the set of events and the conditions must all agree
 * before the actions run in the order they were added.
 */
#include "engine/stage/Trigger.h"

#include <algorithm>

namespace eng {

Json dataItem(const Json& settings, std::string_view key) {
    for (const Json& item : settings["dataitems"].items()) {
        if (item["key"].asString() == key) return item["value"];
    }
    return {};
}

Trigger* TriggerPart::trigger() const { return static_cast<Trigger*>(_trigger.get()); }

bool Trigger::detect() const {
    // A trigger without conditions holds, as all_of() is true for an empty list.
    return std::ranges::all_of(_parts, [](const Ref<TriggerPart>& part) {
        auto* condition = dynamic_cast<TriggerCondition*>(part.get());
        return !condition || condition->detect();
    });
}

bool Trigger::add(const Ref<TriggerPart>& part, const Json& settings) {
    if (!part) return false;
    // Set first, so that trigger() already answers inside serialize() and init().
    part->_trigger = this;
    part->serialize(settings);
    if (!part->init()) return false;
    _parts.push_back(part);
    return true;
}

void Trigger::handle(TriggerEvent event) {
    if (!_enabled || !_events.contains(event) || !detect()) return;
    // Disabled before its actions run, so an action that causes the same event cannot fire it
    // again, and one that enables the trigger anew has its way.
    if (_once) _enabled = false;
    for (const auto& part : _parts) {
        if (auto* action = dynamic_cast<TriggerAction*>(part.get())) action->done();
    }
}

void Trigger::discard() {
    _enabled = false;
    for (const auto& part : _parts) part->removeAll();
}

}  // namespace eng
