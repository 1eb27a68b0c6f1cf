#pragma once

#include "engine/stage/Stage.h"
#include "engine/stage/Trigger.h"

// Makes every action and condition known to the engine under its class name. Called once, at the launch.
void registerTriggerClasses();

// A condition or an action with its settings. A key that is missing reads as 0, or as the empty text.
template <class Base>
class Configured : public Base {
public:
    void serialize(const eng::Json& settings) override { _settings = settings; }

protected:
    int integer(std::string_view key, int fallback = 0) const { return eng::dataItem(_settings, key).asInt(fallback); }
    float number(std::string_view key) const { return eng::dataItem(_settings, key).asFloat(); }
    std::string text(std::string_view key) const { return eng::dataItem(_settings, key).asString(); }
    // Coordinates are whole points.
    eng::Vec2 point(std::string_view xKey, std::string_view yKey) const { return {integer(xKey), integer(yKey)}; }

    // The node of the current scene file that the key names; null when there is none.
    eng::StageNode* taggedNode(std::string_view key = "Tag", int fallback = eng::Node::NoTag) const {
        const int tag = integer(key, fallback);
        return tag == eng::Node::NoTag ? nullptr : eng::stage::nodeByTag(tag);
    }

private:
    eng::Json _settings;
};

using DramaCondition = Configured<eng::TriggerCondition>;
using DramaAction = Configured<eng::TriggerAction>;

// An action on the node with its "Tag", or with `DefaultTag` if it names none. Without that node it does nothing.
template <int DefaultTag>
class ActionOnTag : public DramaAction {
public:
    void done() final {
        if (const eng::Ref<eng::StageNode> node = taggedNode("Tag", DefaultTag)) actOn(*node);
    }

protected:
    virtual void actOn(eng::StageNode& node) = 0;
};
using NodeAction = ActionOnTag<eng::Node::NoTag>;
using NodeZeroAction = ActionOnTag<0>;

// "3,7": a piece that is not a number is tag 0, and so is what follows a last comma.
std::vector<int> parseTagList(const std::string& list);
