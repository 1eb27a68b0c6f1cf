/*
 * Ties the class names in scene files to the C++ classes that carry them out.
 * registerTriggerClasses() hands the engine a maker for each name, so it must run before a scene
 * file with triggers is loaded.
 */
#include "scripting/triggers/TriggerParts.h"

#include "base/StrUtils.h"
#include "engine/stage/TriggerManager.h"
#include "scripting/triggers/Conditions.h"
#include "scripting/triggers/MotionActions.h"
#include "scripting/triggers/StateActions.h"
#include "scripting/triggers/StoryActions.h"

namespace {

// One plain function per class, so that each can be registered as the maker of its part.
template <class Part>
eng::Ref<eng::TriggerPart> createInstance() {
    return new Part;
}

}  // namespace

// The name registered is the class name as spelled here, so renaming a class also changes the name
// that scene files must use.
#define REGISTER(Part) eng::triggers().registerClass(#Part, createInstance<Part>)

void registerTriggerClasses() {
    REGISTER(PlayMusic);
    REGISTER(TMoveTo);
    REGISTER(TMoveBy);
    REGISTER(TRotateTo);
    REGISTER(TRotateBy);
    REGISTER(TScaleTo);
    REGISTER(TScaleBy);
    REGISTER(TSkewTo);
    REGISTER(TSkewBy);
    REGISTER(TriggerState);
    REGISTER(ArmaturePlayAction);
    REGISTER(SequenceMoveTo);
    REGISTER(JumpAction);
    REGISTER(FallAction);
    REGISTER(ChangeDoubleAttribute);
    REGISTER(AddAccToPositionY);
    REGISTER(SequenceMoveToAndChangePositionY);
    REGISTER(SetNodeVisible);
    REGISTER(PlayUIAnimation);
    REGISTER(StopAllActions);
    REGISTER(DramaPlay);
    REGISTER(FightVideo);
    REGISTER(SuckEffects);
    REGISTER(FadeActions);
    REGISTER(VortexAction);
    REGISTER(ToScene);
    REGISTER(RemoveScene);

    REGISTER(TimeElapsed);
    REGISTER(ArmatureActionState);
    REGISTER(NodeInRect);
    REGISTER(NodeVisible);
    REGISTER(RectangleCollisionTest);
    REGISTER(NodeAlive);
}

std::vector<int> parseTagList(const std::string& list) {
    std::vector<int> tags;
    // The added comma closes the last piece: "3,7" is split as "3,7,". Order and repeated tags are
    // kept.
    for (const std::string& piece : StrUtils::split(list + ",", ',')) tags.push_back(StrUtils::toInt(piece));
    return tags;
}
