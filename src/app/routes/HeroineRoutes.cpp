/*
 * Creates the heroine, formation, pet and bag screens, and starts the effect that reveals a pet's
 * heroine over a given parent.
 */
#include "base/Routes.h"
#include "heroines/cards/layerQuorvel.h"
#include "heroines/draw/GetCardEffects.h"
#include "heroines/formation/LieZhenLayer.h"
#include "heroines/pets/layerPets.h"
#include "items/packLayer.h"

namespace routes {

Screen createHeroines() { return layerQuorvel::create(); }

Screen createFormation() { return LieZhenLayer::create(); }

Screen createPets() { return layerPets::create(); }

Screen createBag() { return packLayer::create(); }

// The same bag as createBag, but given a return callback and opened at the item package before it
// is handed over.
Screen createBagOfGoods(std::function<void()> onReturn) {
    const eng::Ref<packLayer> bag = packLayer::create();
    bag->setReturn(std::move(onReturn));
    bag->openItemPackage();
    return bag;
}

void revealPetHeroine(eng::Node* parent, int cardId, std::function<void()> onEnd) {
    GetPetGirlEffects::create(parent, cardId, std::move(onEnd));
}

}  // namespace routes
