#pragma once

#include <functional>
#include <map>

#include "engine/stage/Trigger.h"

namespace eng {

// Knows the classes of conditions and actions by name, and holds the triggers of the last scene file built.
class TriggerManager {
public:
    // Constructs only: the manager calls init() once the part has its settings.
    using Factory = std::function<Ref<TriggerPart>()>;

    void registerClass(std::string name, Factory factory) { _classes[std::move(name)] = std::move(factory); }

    // Replaces all triggers; they hear events for as long as `scene` lives. An unknown class is reported: an action
    // is then left out, and a condition takes its whole trigger with it.
    void load(const Json& triggers, Object* scene);
    void clear();

    // An action may remove triggers, or build the next scene file, whose triggers do not hear this event.
    void dispatch(TriggerEvent event);

    // Null when no trigger has the id.
    Trigger* find(int id) const;
    void remove(int id);

private:
    Ref<Trigger> read(const Json& entry) const;
    Ref<TriggerPart> construct(const Json& entry) const;

    std::map<std::string, Factory> _classes;
    std::vector<Ref<Trigger>> _triggers;
    Weak<Object> _scene;
};

TriggerManager& triggers();

}  // namespace eng
