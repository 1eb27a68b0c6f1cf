#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What is on the screen, as a driver sees it.
namespace drive {

using NodeTest = std::function<bool(eng::Node&)>;

// The visible nodes of the running scene that pass the test, in drawing order.
std::vector<eng::Node*> visibleNodes(const NodeTest& test = {});
// The topmost of them, or null.
eng::Node* topmost(const NodeTest& test);

NodeTest ofClass(std::string className);
// Touchable widgets with the tag whose centre a finger can reach.
NodeTest touchableWithTag(int tag);

eng::NodeInfo infoOf(const eng::Node& node);
eng::Vec2 centreOf(const eng::Node& node);
// Whether the node's centre is in the window and not scrolled out of its list.
bool isInReach(const eng::Node& node);

// The visible nodes that say something to a reader, one on a line, indented by depth.
std::string outline();

}  // namespace drive
