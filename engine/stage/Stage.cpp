/*
 * Turns the JSON of a scene file into a tree of nodes. build() recurses through the entries, and
 * read() gives each node its placement and adds a child for each render component. Nodes with a
 * tag also enter a table shared by the whole program, which nodeByTag() searches. Loading replaces
 * that table and the triggers together, so the tags of one scene are known at a time.
 */
#include "engine/stage/Stage.h"

#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/stage/TriggerManager.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"

namespace eng {
namespace {

// Room to spare over the game's own scenes, whose scales run from -1.55 to 3.
constexpr Range FontSizes{1, TextBlock::LargestSize}, Scales{-100, 100}, Opacities{0, 255};

// Weak, so that a tag does not keep a node alive after it has left the scene.
std::map<int, Weak<StageNode>> g_nodesByTag;

Ref<Node> makePicture(const std::string& name, const Json&) { return Sprite::create(name); }

Ref<Node> makeParticles(const std::string& file, const Json&) { return ParticleSystem::create(file); }

Ref<Node> makeArmature(const std::string& file, const Json& entry) {
    // The second argument is the file's name without folder and extension: "a/hero.json" gives
    // "hero".
    auto armature = Armature::create(file, std::filesystem::path(file).stem());
    if (entry["movement"]) armature->play(entry["movement"].asString());
    return armature;
}

Ref<Node> makeLayout(const std::string& file, const Json&) { return layouts::load(file); }

Ref<Node> makeText(const std::string& words, const Json& entry) {
    auto text = Text::create(words);
    if (entry["fontSize"]) text->setFontSize(entry["fontSize"].asFloatIn(FontSizes, text->style().size));
    return text;
}

// Ties a key of an entry to the function that makes its node. The key is also the component's name
// in StageNode::render(), so a new kind needs one more row in the table below.
struct RenderKind {
    const char* key;
    Ref<Node> (*make)(const std::string& value, const Json& entry);
};
// In drawing order.
constexpr RenderKind RenderKinds[] = {
    {"picture", makePicture}, {"armature", makeArmature}, {"particles", makeParticles},
    {"layout", makeLayout},   {"text", makeText},
};

Ref<StageNode> build(const Json& entry) {
    auto node = make<StageNode>();
    node->read(entry);
    // emplace() keeps the first node when a tag occurs twice. A node is entered before its
    // children, so a parent wins over its descendants.
    if (node->tag() != Node::NoTag) g_nodesByTag.emplace(node->tag(), node);
    for (const Json& child : entry["children"].items()) node->addChild(build(child));
    return node;
}

}  // namespace

void StageNode::read(const Json& entry) {
    setTag(entry["tag"].asInt(NoTag));
    setPosition(entry["at"].asVec2());
    setScale(entry["scale"].asVec2In(Scales, {1, 1}));
    setRotation(entry["rotation"].asFloat());
    setZOrder(entry["z"].asInt());
    setVisible(entry["visible"].asBool(true));
    setOpacity(entry["opacity"].asIntIn(Opacities, 255));

    for (const auto& [key, makeRender] : RenderKinds) {
        Node* render = entry[key] ? addChild(makeRender(entry[key].asString(), entry)) : nullptr;
        if (!render) continue;
        // An entry with several render keys gets a child for each, and its one anchor and one
        // colour go to all of them.
        if (entry["anchor"]) render->setAnchor(entry["anchor"].asVec2());
        if (entry["color"]) render->setColor(entry["color"].asColor());
        _renders[key] = render;
    }
    _audio = entry["audio"].asString();
    if (const Json values = entry[StandardAttributes]) {
        // Set even when the object has no members, so that attributes() can tell an empty
        // component from a missing one.
        _attributes.emplace();
        for (const auto& [key, value] : values.members()) (*_attributes)[key] = value.asFloat();
    }
}

Ref<StageNode> stage::load(const std::string& file) {
    const Json scene = Json::load(file);
    // Checked before anything is cleared, so that a bad file leaves the present scene's tags and
    // triggers working.
    if (!scene["children"].isArray()) {
        reportMissing(file, "not a scene file");
        return nullptr;
    }
    // The old triggers let go of the old nodes by tag, so they leave first.
    triggers().clear();
    g_nodesByTag.clear();
    auto root = build(scene);
    root->setName(file);
    // Triggers come last because their parts are initialised during this call, and by now the
    // nodes can be found by tag.
    triggers().load(scene["triggers"], root);
    return root;
}

StageNode* stage::nodeByTag(int tag) {
    const auto found = g_nodesByTag.find(tag);
    return found == g_nodesByTag.end() ? nullptr : found->second.get();
}

}  // namespace eng
