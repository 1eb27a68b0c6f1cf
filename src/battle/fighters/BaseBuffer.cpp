/*
 * Shows the effects on a fighter's node, with one BaseBuffer for each slot and BuffersMgr passing
 * calls on by slot. Depending on the slot, active() dims the node, floats a label or plays an
 * armature. Armatures are made on first use and kept for replay, whereas a label is made anew each
 * time. destroy() ends whatever the slot shows, and a label's own action sequence calls it too.
 */
#include "battle/fighters/BaseBuffer.h"

#include "battle/fighters/Stations.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Text.h"

using namespace eng;

namespace {

// Folder must stay above MissPicture and the animation table: these are built at start-up in the
// order of definition, and both read it.
const std::string Folder = "animated/ani_quorvel_buffer/";
const std::string MissPicture = Folder + "miss.png";
const std::map<tagbuffer, std::string> DigitStrips{
    {BuffCriticalDigits, "003_bjsz.png"}, {BuffDamageDigits, "003_kxsz.png"}, {BuffHealDigits, "003_jxsz.png"}};
constexpr Size DigitCell{36, 36};
constexpr float LabelHeight = 166;
constexpr int UnseenOpacity = 127;
constexpr int FrontZ = 1000;
constexpr int BackZ = -1000;

// The armature usually bears the file's name; the second argument is for a file where it differs.
BaseBuffer::Animation named(const std::string& file, const std::string& armature = {}) {
    return {Folder + file + ".ExportJson", armature.empty() ? file : armature};
}

}  // namespace

// clang-format off
const std::array<BaseBuffer::Animation, BuffSlotCount> BaseBuffer::ANI_BUFFER_DATA{
    /*  0 */ named("j003"), named("liuxue"), named("zhuoshao"), named("j003"), named("xuli"), named("chaofeng"),
    /*  6 */ named("chenmo"), named("wudi"), named("nizhuan"), named("shanghaijiashen"), named("xuanyun"),
    /* 11 */ named("mannuqi"),
    /* 12 */ named("gjss"), named("fyss"), named("gjss"), named("fyss"),
    /* 16 */ named("mzss"), named("sbss"), named("bjss"), named("gdss"),
    /* 20 */ named("chixujiaxue"),
    /* 21 */ named("gjxj"), named("fyxj"), named("gjxj"), named("fyxj"),
    /* 25 */ named("mzxj"), named("sbxj"), named("bjxj"), named("gdxj"),
    /* 29 */ named("liuxue"), named("sqxj"), named("sqss"),
    /* 32 */ named("j003"), named("sxss"), named("sxxj", "ssxj"), named("j003"), named("j003"), named("fanji"),
};
// clang-format on

std::vector<std::string> BaseBuffer::pictureNames() {
    std::vector names{MissPicture};
    for (const auto& [slot, strip] : DigitStrips) names.push_back(strip);
    return names;
}

void BaseBuffer::active(Vec2 point, int value, bool mirrored, bool rising) {
    if (_slot == BuffUnseen) return _target->setOpacity(UnseenOpacity);
    if (_slot == BuffMiss) return floatLabel(Sprite::create(MissPicture), point);
    if (const auto strip = DigitStrips.find(_slot); strip != DigitStrips.end()) {
        // The sign is dropped, so -250 shows as 250. llabs widens the value first, since the
        // lowest int has no positive counterpart in an int.
        return floatLabel(AtlasText::create(std::to_string(std::llabs(value)), strip->second, DigitCell, '0'), point);
    }

    const bool changesAttribute = _slot >= BuffFirstRising && _slot <= BuffLastRising;
    const bool falls = changesAttribute && !rising;
    // The falling animations stand in the table in the same order as the rising ones, so the third
    // rising slot takes the entry at BuffFirstFalling + 2. The table is indexed by slot: a new
    // slot needs its entry at the matching place.
    const Animation& animation = ANI_BUFFER_DATA[falls ? _slot - BuffFirstRising + BuffFirstFalling : _slot];
    // These two slots play a second copy of the animation behind the fighter.
    if (_slot == BuffExposed || _slot == BuffFullMorale) replay(_back, animation, BackZ, mirrored);
    const bool isMark = changesAttribute || _slot == BuffMoraleLoss || _slot == BuffMoraleGain || _slot == BuffCounter;
    replay(_front, animation, FrontZ, mirrored && isMark);
}

// A slot keeps the armature it made first: an attribute that fell once and rises later replays its fall.
void BaseBuffer::replay(Weak<Armature>& armature, const Animation& animation, int zOrder, bool mirrored) {
    if (!armature) armature = _target->addChild(Armature::create(animation.file, animation.armature), zOrder);
    armature->setScaleX(mirrored ? -1 : 1);
    armature->setVisible(true);
    armature->play(0);
}

void BaseBuffer::floatLabel(Node* label, Vec2 point) {
    removeLabel();
    // The label becomes a sibling of the target, so without a parent there is nowhere to show it.
    if (!_target->parent()) return;
    _label = _target->parent()->addChild(label, field_z::Numbers, _slot);
    label->setPosition(point + Vec2(0, LabelHeight));
    label->setOpacity(153);
    // The label rises 29.55 in all and is gone after 0.7 seconds: 0.125 + 0.2 + 0.25 + 0.125. The
    // last step calls this buffer, which therefore has to outlive the sequence.
    label->runAction(act::sequence({
        act::together({act::fadeIn(0.125f), act::moveBy(0.125f, {0, 21})}),
        act::moveBy(0.2f, {0, 8.55f}),
        act::delay(0.25f),
        act::fadeOut(0.125f),
        act::call([this] { destroy(); }),
    }));
}

void BaseBuffer::removeLabel() {
    // A label that is no longer running is only forgotten.
    if (_label && _label->isRunning()) _label->removeFromParent();
    _label = nullptr;
}

void BaseBuffer::destroy() {
    const auto hide = [](Armature& armature) {
        armature.stop();
        armature.setVisible(false);
    };
    // One that plays once is left to finish.
    if (_front && _front->loops()) hide(*_front);
    if (_back) hide(*_back);
    removeLabel();
    // Undoes the dimming to 127 that BuffUnseen applies.
    _target->setOpacity(255);
}

// Only the armatures change over. A label in flight stays with the old target's parent until it
// ends.
void BaseBuffer::setTarget(Node* target) {
    target->addChild(_back.get(), BackZ);
    target->addChild(_front.get(), FrontZ);
    _target = target;
}

BuffersMgr::BuffersMgr(Node* target) {
    // Every slot is built in place here. Map entries keep their address, so pointers from
    // getBuffer() and the one held by a label's last step stay valid as long as the map keeps
    // them.
    for (int slot = 0; slot < BuffSlotCount; ++slot) _slots.try_emplace(tagbuffer{slot}, tagbuffer{slot}, target);
}

BaseBuffer* BuffersMgr::getBuffer(tagbuffer slot) {
    const auto found = _slots.find(slot);
    // Null for a slot outside the range makes active() and destroy() do nothing.
    return found == _slots.end() ? nullptr : &found->second;
}

void BuffersMgr::active(tagbuffer slot, Vec2 point, int value, bool mirrored, bool rising) {
    if (BaseBuffer* buffer = getBuffer(slot)) buffer->active(point, value, mirrored, rising);
}

void BuffersMgr::destroy(tagbuffer slot) {
    if (BaseBuffer* buffer = getBuffer(slot)) buffer->destroy();
}

void BuffersMgr::destroyAllBuffers() {
    for (auto& [slot, buffer] : _slots) buffer.destroy();
}

void BuffersMgr::setTarget(Node* target) {
    for (auto& [slot, buffer] : _slots) buffer.setTarget(target);
}
