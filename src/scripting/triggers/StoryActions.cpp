/*
 * Leads from a drama to dialogues, fights, screen effects and the next drama. FightVideo and
 * VortexAction both go on through chainDrama(), which replaces the running scene. Replacing the
 * scene can free the drama and its triggers, so callbacks that come later hold a reference to
 * their action or a copy of the text they need.
 */
#include "scripting/triggers/StoryActions.h"

#include "base/Routes.h"
#include "data/MajorInfo.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "scripting/DialogueLayer.h"
#include "scripting/SceneSlide.h"
#include "scripting/TriggerMsgLayer.h"
#include "scripting/effects/CSuckAction.h"
#include "scripting/effects/RotateGrid.h"

using namespace eng;

namespace {

constexpr const char* BuiltInRecord = "cartoon/f2.dat";
constexpr int NoDialogue = -1;

void showAlone(Node* screen) { director().replaceScene(Scene::create(screen)); }

void addDialogue(Node& parent, int dialogueId, std::function<void()> onOver = {}) {
    constexpr int Order = 10101, Tag = 90909;
    const Ref<DialogueLayer> dialogue = DialogueLayer::create(dialogueId);
    dialogue->setOverFun(std::move(onOver));
    parent.addChild(dialogue, Order, Tag);
}

// "-1" chains none. When the next cannot be built the story is over, and the game goes on.
void chainDrama(const std::string& file) {
    if (file == "-1") return;
    if (const auto drama = TriggerMsgLayer::create(file, {}, true)) return showAlone(drama);
    log("the drama %s cannot be played", file.c_str());
    // A player without a role id still has to create her role; any other goes to the hub.
    showAlone(MajorInfo::getInstance()->roleId.empty() ? routes::createRoleCreation() : routes::createHub());
}

}  // namespace

void DramaPlay::actOn(StageNode& node) { addDialogue(node, integer("DramaPlayId")); }

// The battle holds on to this action, which the drama's end would otherwise free.
void FightVideo::done() {
    // The built-in record is not passed on as a file: the battle gets an empty name and withExtra
    // instead, and is unloaded when it ends.
    const bool builtIn = text("FightSrcFile") == BuiltInRecord;
    const routes::Screen battle =
        routes::createStoryBattle({.file = builtIn ? "" : text("FightSrcFile"),
                                   .withExtra = builtIn,
                                   .roundLimit = integer("FightRoundNum"),
                                   .onEnd = [self = Ref(this)] { self->fightOverStepCallback(); }});
    // Without a battle there is nothing to lay the dialogue over, so the next drama follows
    // directly.
    if (!battle) return chainDrama(text("ToSceneFile"));
    // Remembered before the battle starts, because fightOverStepCallback() gives up when _battle
    // is empty.
    _battle = battle;
    showAlone(battle);
    routes::startStoryBattle(battle);
}

void FightVideo::fightOverStepCallback() {
    // _battle is weak: if the battle has been taken away meanwhile, the chain stops here.
    if (!_battle) return;
    if (text("FightSrcFile") == BuiltInRecord) routes::unloadStoryBattle(_battle);
    // Only -1 skips the dialogue. A missing DramaPlayId reads as 0 and asks for dialogue 0.
    if (integer("DramaPlayId") == NoDialogue) return slideToNextDrama();
    addDialogue(*_battle, integer("DramaPlayId"), [self = Ref(this)] { self->slideToNextDrama(); });
}

void FightVideo::slideToNextDrama() {
    constexpr int SlideOrder = 10000;
    // The file name is copied into the callback, so the last step no longer needs this action.
    if (_battle) slideAcross(*_battle, SlideOrder, [file = text("ToSceneFile")] { chainDrama(file); });
}

void SuckEffects::actOn(StageNode& node) {
    constexpr int Order = 100, Cells = 100;
    Scene* scene = director().runningScene();
    if (!scene) return;
    GridNode* grid = scene->addChild(GridNode::create(), Order);
    // The effect bends whatever is under the grid, so the node is put there. When the grid removes
    // itself at the end, the node leaves the scene with it.
    grid->addChild(&node);
    grid->runAction(
        act::sequence({CSuckAction::create(Cells, Cells, number("Duration"), point("x", "y")), act::removeSelf()}));
}

void VortexAction::actOn(StageNode& node) {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // The node is made to fill the window and turn about its middle before the vortex takes it as
    // its target.
    node.setIgnoresAnchorForPosition(true);
    node.setSize(windowSize());
    node.setAnchor(anchor::Middle);
    const auto vortex = RotateGrid::create({.duration = number("Duration"),
                                            .angleSpeed = number("angleSpeed"),
                                            .radiusSpeed = number("radiusSpeed"),
                                            .onOver = [self = Ref(this)] { self->overCallback(); }});
    vortex->setTarget(&node);
    scene->addChild(vortex);
}

void VortexAction::overCallback() { chainDrama(text("ToSceneFile")); }

void ToScene::done() {
    // A missing key reads as 0 as well, and so leads to the role creation; other values do
    // nothing.
    if (integer("ToScene") == 0) showAlone(routes::createRoleCreation());
}
