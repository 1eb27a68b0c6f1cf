#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"
#include "heroines/cards/layerQuorvel.h"
#include "heroines/draw/GetCardEffects.h"
#include "heroines/formation/LieZhenLayer.h"

namespace routes {

Screen createHeroines() { return layerQuorvel::create(); }

Screen createFormation() { return LieZhenLayer::create(); }

Screen createPets() { return notBuiltYet("the pets screen"); }

Screen createBag() { return notBuiltYet("the bag"); }

Screen createBagOfGoods(std::function<void()>) { return notBuiltYet("the bag"); }

void revealPetHeroine(eng::Node* parent, int cardId, std::function<void()> onEnd) {
    GetPetGirlEffects::create(parent, cardId, std::move(onEnd));
}

}  // namespace routes
