/*
 * Shows an era's picture with two halos and a particle effect, and darkens picture and halos when
 * the era is locked. Selecting sets the halos turning against each other and reveals the second
 * halo and the sparks; unselecting undoes this. The drifting of the picture runs apart from both.
 */
#include "modes/exploration/CamryCircleItemNode.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "ui/effects/effectsMgr.h"

using namespace eng;

Ref<CamryCircleItemNode> CamryCircleItemNode::Create(int eraId, const std::string& picture, EMCamryListState state) {
    const auto item = make<CamryCircleItemNode>();
    item->SetKey(eraId);
    // Must be set before Init, which decides by it whether to darken the sprites.
    item->_state = state;
    item->Init(picture);
    return item;
}

void CamryCircleItemNode::Init(const std::string& picture) {
    const Ref<Sprite> era = Sprite::create("scenes/quorvel_camry/" + picture);
    era->setAnchor(anchor::BottomLeft);
    for (Sprite*& halo : _halos) {
        halo = addChild(Sprite::create("scenes/quorvel_camry/ui_cy_guangquan.png"));
        halo->setPosition(era->size().centre());
    }
    _picture = addChild(era);
    _sparks = effectsMgr::addParticle(this, "particle/cy_shidaichangzhu1.plist", era->size().centre());
    UnSelect();
    if (_state != EMCamryListState::Locked) return;
    for (Sprite* part : {_picture, _halos[0], _halos[1]}) part->setColor({66, 66, 66});
}

void CamryCircleItemNode::Select() {
    if (_state == EMCamryListState::Locked) return;
    // Stops the turning of an earlier selection, or a repeated call would stack a second endless
    // rotation on each halo.
    UnSelect();
    _halos[0]->runAction(act::forever(act::rotateBy(0.1f, 1)));
    _halos[1]->runAction(act::forever(act::rotateBy(0.1f, -1)));
    _halos[1]->setVisible(true);
    _sparks->setVisible(true);
}

void CamryCircleItemNode::UnSelect() {
    for (Sprite* halo : _halos) halo->stopAllActions();
    _halos[1]->setVisible(false);
    _sparks->setVisible(false);
}

void CamryCircleItemNode::FreeMove() {
    constexpr int Reach = 10;
    // The remainder runs from 0 to 20, so each offset lies between -10 and 10.
    const auto offset = [] { return static_cast<float>(lrand48() % (2 * Reach + 1) - Reach); };
    // The targets are absolute, so the picture stays near its origin however long it drifts. Each
    // leg ends by starting the next.
    _picture->runAction(act::sequence({act::moveTo(1, {offset(), offset()}), act::call([this] { FreeMove(); })}));
}
