#include "engine/base/Xml.h"

#include "engine/base/Files.h"

namespace eng::xml {
namespace {

// The walk is the library's own, which takes no stack for the depth. Elements are counted, as a JSON reader counts
// objects and arrays: the text in the deepest element allowed is no level of its own.
struct DepthBound : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        deep = node.type() == pugi::node_element && depth() >= static_cast<int>(files::MostNesting);
        return !deep;
    }
    bool deep = false;
};

}  // namespace

bool parse(pugi::xml_document& document, std::string_view text) {
    DepthBound bound;
    if (document.load_buffer(text.data(), text.size()) && document.traverse(bound)) return true;
    document.reset();
    return false;
}

}  // namespace eng::xml
