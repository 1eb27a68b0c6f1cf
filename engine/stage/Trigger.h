#pragma once

#include <set>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"

namespace eng {

class Trigger;

// What happens to the layer that plays a scene file.
enum class TriggerEvent { Enter, Exit, Init, Frame, TouchBegan, TouchMoved, TouchEnded };

// The value under a key of a settings object's "dataitems"; absent when the key is.
Json dataItem(const Json& settings, std::string_view key);

// A condition or an action. It is constructed, given its settings by serialize(), and only then told to init().
class TriggerPart : public Object {
public:
    virtual void serialize(const Json& /*settings*/) {}
    // Its trigger is being discarded.
    virtual void removeAll() {}

    Trigger* trigger() const;

private:
    friend class Trigger;
    Weak<Object> _trigger;
};

class TriggerCondition : public TriggerPart {
public:
    virtual bool detect() { return true; }
};

class TriggerAction : public TriggerPart {
public:
    virtual void done() = 0;
};

// Runs its actions when one of its events arrives while all its conditions hold.
class Trigger : public Object {
public:
    // One that fires `once` disables itself when it does.
    Trigger(int id, std::set<TriggerEvent> events, bool once) : _id(id), _events(std::move(events)), _once(once) {}

    int id() const { return _id; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    // Whether all its conditions hold.
    bool detect() const;

private:
    friend class TriggerManager;

    // False when the part is null or turns out unusable.
    bool add(const Ref<TriggerPart>& part, const Json& settings);
    void handle(TriggerEvent event);
    void discard();

    int _id;
    std::set<TriggerEvent> _events;
    bool _once;
    bool _enabled = true;
    std::vector<Ref<TriggerPart>> _parts;
};

}  // namespace eng
