#pragma once

#include <map>

#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace eng {

// A node of a scene file: empty in itself, with components that are named after their keys in the file.
class StageNode : public Node {
public:
    static constexpr const char* StandardAttributes = "attributes";
    using Attributes = std::map<std::string, float>;

    // The node that draws a render component ("picture", "armature", "particles", "layout" or "text"), or null.
    template <class T = Node>
    T* render(const std::string& component) const {
        const auto found = _renders.find(component);
        return found == _renders.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    // The sound file of the component "audio"; empty when the node has no such component.
    std::string audio(const std::string& component) const { return component == "audio" ? _audio : ""; }
    // Null when the node has no such component.
    Attributes* attributes(const std::string& component = StandardAttributes) {
        return _attributes && component == StandardAttributes ? &*_attributes : nullptr;
    }

    // Takes its placement and components, but not its children, from an entry of a scene file.
    void read(const Json& entry);

private:
    std::map<std::string, Weak<Node>> _renders;
    std::string _audio;
    std::optional<Attributes> _attributes;
};

// The scene-file reader.
namespace stage {

// Builds the file's nodes, and hands its triggers to the trigger manager in place of the last file's.
// A file that is missing or broken is reported, gives null and changes nothing.
Ref<StageNode> load(const std::string& file);

// The node of the last file built that has the tag, wherever it has been moved since; or null.
StageNode* nodeByTag(int tag);

}  // namespace stage
}  // namespace eng
