/*
 * Carries out the trigger actions that take effect in a single call: sound, armature and layout
 * animations, attributes, other triggers and removal. Those on one node get it from ActionOnTag,
 * which has checked that it exists; the rest look up their own targets in done().
 */
#include "scripting/triggers/StateActions.h"

#include "core/AudioMgr.h"
#include "engine/armature/Armature.h"
#include "engine/stage/TriggerManager.h"
#include "engine/widgets/Layouts.h"

using namespace eng;

void PlayMusic::actOn(StageNode& node) {
    const std::string file = node.audio(text("componentName"));
    const auto type = static_cast<AudioType>(integer("type"));
    // Any type number other than these two plays nothing, and neither does a node without an audio
    // file under that name.
    if (!file.empty() && (type == AudioType::Music || type == AudioType::Effect))
        AudioMgr::getInstance()->play(file, type);
}

void TriggerState::done() {
    enum { Disable, Enable, Remove };
    // -1 stands for no trigger, since a missing ID would otherwise read as 0. A missing State does
    // read as 0, and disables.
    const int id = integer("ID", -1);
    const int state = integer("State");
    Trigger* other = id == -1 ? nullptr : triggers().find(id);
    if (!other) return;
    if (state == Disable || state == Enable) other->setEnabled(state == Enable);
    if (state == Remove) triggers().remove(id);
}

void ArmaturePlayAction::actOn(StageNode& node) {
    if (auto* armature = node.render<Armature>(text("componentName"))) armature->play(text("AnimationName"));
}

void ChangeDoubleAttribute::actOn(StageNode& node) {
    enum Change { Subtract, Set };
    enum Limit { NotBelowZero, NotAboveZero };
    StageNode::Attributes* attributes = node.attributes();
    if (!attributes) return;
    const auto found = attributes->find(text("Key"));
    const float old = found != attributes->end() ? found->second : 0;
    const float value = number("Value");
    const int change = integer("ChangeType");

    // Any ChangeType but 0 and 1 adds. Missing keys read as 0, so the default is to subtract and
    // stop at zero: 3 less 5 gives -2, stored as 0.
    float result = change == Subtract ? old - value : change == Set ? value : old + value;
    if (integer("Limit") == NotBelowZero) result = std::max(result, 0.0f);
    if (integer("Limit") == NotAboveZero) result = std::min(result, 0.0f);
    (*attributes)["UpSpeed"] = result;
}

void PlayUIAnimation::done() { layouts::playAnimation(text("UIJsonName"), text("AnimationName")); }

void StopAllActions::done() {
    for (const int tag : parseTagList(text("Tags"))) {
        if (Node* node = stage::nodeByTag(tag)) node->stopAllActions();
    }
}

void RemoveScene::actOn(StageNode& node) {
    // The node goes along with its parent, but the caller's reference keeps it alive until this
    // returns.
    if (node.parent()) node.parent()->removeFromParent();
}
