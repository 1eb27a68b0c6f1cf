/*
 * Holds the rules for who stands where on a board. Heroines and pets share one list but are placed
 * differently: a heroine is in the formation exactly when her position is 0 to 5, while a pet has
 * position 6 all the time and only its flag tells whether it was chosen. stand() and the factories
 * set this up, and apply() keeps it through every change.
 */
#include "heroines/formation/Lineup.h"

#include <algorithm>

#include "data/ConstantsLoader.h"
#include "data/serviceQuorvel.h"
#include "data/sheets/PetRows.h"
#include "heroines/SortHelper.h"

namespace {

void stand(BoardCard& heroine, int position) {
    // Any position outside 0 to 5 takes her out, which is how Remove, with its to of -1, works.
    heroine.inFormation = position >= 0 && position < ZhenData::PetPosition;
    heroine.position = heroine.inFormation ? position : -1;
}

bool describePet(BoardCard& pet) {
    const dic_data_pet* form = ConstantsLoader::petConf(getPetId(pet.id, pet.rank));
    if (!form) return false;
    pet.name = form->name;
    pet.icon = form->icon;
    pet.armatureFile = form->battleFile;
    pet.armatureName = form->battleArmature;
    return true;
}

bool describeHeroine(BoardCard& card) {
    const dic_data_soldier* row = ConstantsLoader::soldierConf(card.id);
    if (!row) return false;
    // A card the player does not own keeps the level and rank it came with.
    if (const game_data_quorvel* own = serviceQuorvel::getInstance()->selQuorvelById(card.id)) {
        card.level = own->level;
        card.rank = own->rank;
    }
    card.name = row->name;
    card.type = row->profession;
    card.icon = row->headIcon;
    card.armatureFile = row->battleFile;
    card.armatureName = row->battleArmature;
    card.star = row->quality;
    return true;
}

bool comesFirst(const BoardCard& a, const BoardCard& b) {
    const auto record = [](const BoardCard& card) {
        return game_data_quorvel{
            .id = card.id, .level = card.level, .rank = card.rank, .inFormation = card.inFormation};
    };
    const game_data_quorvel first = record(a), second = record(b);
    return SortHelper::sortformation(&first, &second);
}

}  // namespace

BoardCard BoardCard::heroine(int id, int position) {
    // The type stays at its default until describe(), which is enough for isPet() to be false.
    BoardCard card{{.id = id}};
    stand(card, position);
    return card;
}

BoardCard BoardCard::pet(int id, bool inFormation, int rank, int level) {
    return {{.id = id,
             .position = ZhenData::PetPosition,
             .level = level,
             .type = PetType,
             .inFormation = inFormation,
             .rank = rank}};
}

BoardCard BoardCard::readPet(ReadBuffer& in) {
    // Each value gets its own statement to keep the order of the reply; only the last is read
    // within the call.
    const int id = in.GetInt();
    const bool inFormation = in.GetBool();
    const int rank = in.GetShort();
    return pet(id, inFormation, rank, in.GetShort());
}

void Lineup::apply(const FormationChange& change) {
    // Removing a pet is known by its from, which is 6.
    const bool forPets = change.kind == FormationChange::PlacePet || change.from == ZhenData::PetPosition;
    for (BoardCard& card : cards) {
        if (card.isPet() != forPets) continue;
        // Choosing a pet clears the flag of all others, and Remove clears it for every pet.
        if (forPets)
            card.inFormation = change.kind == FormationChange::PlacePet && card.id == change.cardId;
        else if (card.id == change.cardId)
            stand(card, change.to);
        else if (card.inFormation && card.position == change.to)
            stand(card, change.from);
    }
}

void Lineup::describe() {
    std::vector<BoardCard> known;
    for (BoardCard& card : cards) {
        if (card.isPet() ? describePet(card) : describeHeroine(card)) known.push_back(std::move(card));
    }
    // Cards that the sort rates equal keep the order in which they came.
    std::ranges::stable_sort(known, comesFirst);
    cards = std::move(known);
}

const BoardCard* Lineup::at(int position) const {
    // The flag has to be checked too, because pets outside the formation also have position 6. The
    // result points into cards and is valid only until that list changes.
    const auto found = std::ranges::find_if(
        cards, [position](const BoardCard& card) { return card.inFormation && card.position == position; });
    return found == cards.end() ? nullptr : &*found;
}

int Lineup::heroinesPlaced() const {
    return std::ranges::count_if(cards, [](const BoardCard& card) { return card.inFormation && !card.isPet(); });
}

std::array<int32_t, ZhenData::PetPosition + 1> Lineup::cardIds() const {
    std::array<int32_t, ZhenData::PetPosition + 1> ids{};
    for (const BoardCard& card : cards) {
        // The flag guarantees an index of 0 to 6, as stand() and pet() set the two together.
        if (card.inFormation) ids[card.position] = card.id;
    }
    return ids;
}
