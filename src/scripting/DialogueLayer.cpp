/*
 * Steps through the lines of one dialogue. Entering the scene loads the lines and, if there are
 * some, the layout; advance() then shows the first line at once and another for each tap. When
 * none is left it runs the callback and removes the layer.
 */
#include "scripting/DialogueLayer.h"

#include "base/StrUtils.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"

using namespace eng;

namespace {

// The tags of one side's box, and where its portrait stands from the anchor.
struct Side {
    int box;
    int anchor;
    int name;
    int portrait;
    float offset;
};
constexpr std::array<Side, 2> Sides{{{10, 4, 6, 9999, 126}, {11, 5, 7, 6666, -124}}};

constexpr int LineTag = 8;
constexpr int NoDialogue = -1;
constexpr int PlayerSpeaks = 99;
constexpr float PortraitScale = 1.75f;

}  // namespace

void DialogueLayer::onEnter() {
    BaseLayer::onEnter();
    if (_dialogueId != NoDialogue) _lines = ConstantsLoader::dialogueConf(_dialogueId);
    if (!_lines.empty()) _root = &ui::addLayout(*this, "scenes/quorvel_dialogue/quorvel_dialogue.ExportJson");
    advance();
}

bool DialogueLayer::onTouchBegan(const Touch& touch) {
    BaseLayer::onTouchBegan(touch);
    advance();
    return true;
}

void DialogueLayer::advance() {
    if (_nextLine < _lines.size()) return showLine(*_lines[_nextLine++]);
    // The callback is taken out before it runs, so it cannot run a second time, even if it leads
    // back here.
    if (_onOver) std::exchange(_onOver, nullptr)();
    removeFromParent();
}

void DialogueLayer::showLine(const dic_data_dialogue& line) {
    // Whatever is not 0 counts as the second side: a line.side of 2 gives box 11 and its tags.
    const Side& side = Sides[line.side != 0];
    for (const Side& each : Sides) _root->get(each.box).setVisible(&each == &side);

    const MajorInfo& player = *MajorInfo::getInstance();
    const bool isPlayer = StrUtils::toInt(line.speaker) == PlayerSpeaks;
    _root->get<Text>(side.name).setText(isPlayer ? player.name : line.speaker);
    _root->get<Text>(LineTag).setText(line.text);

    // The old portrait goes first, since it may hang in the other side's box.
    if (_portrait) _portrait->removeFromParent();
    _portrait =
        _root->get(side.box).addChild(cast::portrait(isPlayer ? player.avatar : line.cardId), -1, side.portrait);
    _portrait->setPosition(_root->get(side.anchor).position() + Vec2(side.offset, 0));
    _portrait->setScale(PortraitScale);
}
