/*
 * Shows a number that pops, drifts and then removes itself. Its key enters a shared set before the
 * node is made and leaves it in the destructor, so a caller that holds on to the Ref also keeps
 * the key taken.
 */
#include "ui/effects/fightValueEffectLayer.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"

namespace act = eng::act;

eng::Ref<fightValueEffectLayer> fightValueEffectLayer::CreateAndPlay(int change, int onceKey, eng::Vec2 start,
                                                                     eng::Vec2 move, float seconds) {
    const auto effect = OnlyCreate(change, onceKey, start, move, seconds);
    if (effect) effect->Play();
    return effect;
}

eng::Ref<fightValueEffectLayer> fightValueEffectLayer::OnlyCreate(int change, int onceKey, eng::Vec2 start,
                                                                  eng::Vec2 move, float seconds) {
    // A key already in the set makes insert() report false. Always skips the set, so such effects
    // may overlap.
    if (onceKey != Always && !s_vMagicValue.insert(onceKey).second) return nullptr;
    const auto effect = eng::make<fightValueEffectLayer>();
    effect->_onceKey = onceKey;
    effect->_move = move;
    effect->_seconds = seconds;

    // The strip's three cells before its digits are the caption.
    constexpr eng::Size Cell{27, 38};
    // In ASCII "-./" comes just before "0", and the strip starts at "-": a change of -250 becomes
    // "-./250", which draws cells 0, 1, 2, 5, 8 and 3.
    const std::string text = fmt::format("-./{}", std::llabs(change));
    effect->_label =
        effect->addChild(eng::AtlasText::create(text, change >= 0 ? "ui_zx122.png" : "ui_zx123.png", Cell, '-'));
    effect->_label->setPosition(start);
    return effect;
}

void fightValueEffectLayer::Play() {
    const auto pop = act::sequence({act::scaleTo(0.2f, 1.5f), act::scaleTo(0.1f, 1)});
    // The removal comes last in the sequence, since it may destroy this node.
    _label->runAction(
        act::sequence({act::together({pop, act::moveBy(_seconds, _move)}), act::call([this] { removeFromParent(); })}));
}
