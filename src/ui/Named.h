#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace ui {

// The first T of a layout whose name begins with the prefix. As with Node::get(), an absent one is reported and gives
// a stand-in.
template <class T>
T& named(eng::Node& layout, std::string_view prefix) {
    T* found = nullptr;
    layout.forEachDescendant([&](eng::Node& node) {
        if (!found && node.name().starts_with(prefix)) found = dynamic_cast<T*>(&node);
    });
    return found ? *found : layout.get<T>(eng::Node::NoTag);
}

}  // namespace ui
