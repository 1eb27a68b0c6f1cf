#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createHeroines() { return notBuiltYet("the heroine screen"); }

Screen createFormation() { return notBuiltYet("the formation editor"); }

Screen createPets() { return notBuiltYet("the pets screen"); }

Screen createBag() { return notBuiltYet("the bag"); }

void revealPetHeroine(eng::Node*, int, std::function<void()> onEnd) {
    notBuiltYet("the heroine's reveal");
    onEnd();
}

}  // namespace routes
