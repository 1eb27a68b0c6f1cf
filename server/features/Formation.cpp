// The formation editor.
#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/Team.h"

namespace server {
namespace {

// Shows and edits the role's Formation: which card stands at which position, and which pet goes
// along. A 0 in the list of cards marks an empty position. Card positions sent by the client pass
// through readPosition, and the edits work directly on the stored state. Placing and removing
// answer with the new fight value, arranging with the whole screen, and a swap writes nothing.
enum Command { Show = 28, Place = 29, Swap = 30, Arrange = 31, PlacePet = 32, Remove = 33 };

// Refuses the request, and gives a position that is safe to index, unless it names an unlocked card position.
int readPosition(Call& call) {
    const int position = call.in.GetChar();
    // The range is tested before the lock, so positionUnlocked is asked only about card positions.
    if (position >= 0 && position < CardPositions && positionUnlocked(call.role, position)) return position;
    call.refuse(status::BadRequest);
    return 0;
}

void writeFightValue(Call& call) { call.out.i32(teamOf(call.role).fightValue()); }

void show(Call& call) {
    const Formation& formation = call.role.state<Formation>();
    writeFightValue(call);
    // The second number is how many positions are filled, found by subtracting the empty ones.
    call.out.i8(unlockedPositions(call.role)).i8(CardPositions - std::ranges::count(formation.cards, 0));
    call.out.list16(call.role.state<Cards>().owned,
                    [&](const auto& entry) { call.out.i32(entry.first).i8(formation.positionOf(entry.first)); });
    call.out.list16(call.role.state<Pets>().owned, [&](const auto& entry) {
        const Pet& pet = entry.second;
        call.out.i32(pet.id).i8(pet.id == formation.petId).i16(pet.stage).i16(pet.level);
    });
}

void place(Call& call) {
    const int cardId = call.in.GetInt();
    Formation& formation = call.role.state<Formation>();
    // Refusing a card that already stands somewhere keeps her from filling two positions; moving
    // her is the work of swap.
    if (!findCard(call.role, cardId) || formation.positionOf(cardId) >= 0) return call.refuse(status::BadRequest);
    // A card already at the position is replaced and goes back to being merely owned.
    formation.cards[readPosition(call)] = cardId;
    writeFightValue(call);
}

void swap(Call& call) {
    auto& cards = call.role.state<Formation>().cards;
    // Read in a statement of its own so that the first position in the request is surely read
    // first. Either position may be empty, in which case the card simply moves.
    const int from = readPosition(call);
    std::swap(cards[from], cards[readPosition(call)]);
}

void arrange(Call& call) {
    arrangeStrongest(call.role);
    // Until the pet position is unlocked, the choice of pet is left as it is.
    if (positionUnlocked(call.role, PetPosition)) call.role.state<Formation>().petId = strongestPet(call.role);
    show(call);
}

void placePet(Call& call) {
    const Pet* pet = findPet(call.role, call.in.GetInt());
    if (!pet || !positionUnlocked(call.role, PetPosition)) return call.refuse(status::BadRequest);
    if (pet->stage < Pet::FirstFightingStage) return call.refuse(status::PetTooYoung);
    call.role.state<Formation>().petId = pet->id;
    writeFightValue(call);
}

void remove(Call& call) {
    auto& cards = call.role.state<Formation>().cards;
    cards[readPosition(call)] = 0;
    // True when the position just cleared held the last card; the request is then refused.
    if (std::ranges::count(cards, 0) == CardPositions) return call.refuse(status::NotNow);
    writeFightValue(call);
}

const Feature editor("formation", [](Registry& on) {
    on.request(Show, show);
    on.request(Place, place);
    on.request(Swap, swap);
    on.request(Arrange, arrange);
    on.request(PlacePet, placePet);
    on.request(Remove, remove);
});

}  // namespace
}  // namespace server
