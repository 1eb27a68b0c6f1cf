#pragma once

#include "data/CardRecord.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/ImageView.h"

// Heroines, enemies and pets as screens show them. An id without a row gives an empty figure, never null.
namespace cast {

// The movements of a showcase figure, in their order.
enum class Pose { Card, SecondCard, Standing, Portrait };

// 204 x 292 points around its position, as grand as the rank.
eng::Ref<eng::Armature> showcase(int cardId, int rank = 0, Pose pose = Pose::Card);
inline eng::Ref<eng::Armature> portrait(int cardId, int rank = 0) { return showcase(cardId, rank, Pose::Portrait); }
// Reads her showcase and its sheet on a loader thread, unless they are loaded already. `done` runs once they are: in a
// later frame, on the main thread, or at once when they were loaded.
void preloadShowcase(int cardId, std::function<void()> done = {});
// The battle figure at rest: 130 points tall, feet at its position, facing left.
eng::Ref<eng::Armature> fighter(int cardId);
// The same for a row of the pet sheet.
eng::Ref<eng::Armature> pet(int formId);

// Her bare head, as an avatar; an empty slot for a card without a row.
void showHead(eng::ImageView& image, int cardId);
// Her head in a slot, with the frame of her rank, her level and her stars.
void dressHead(eng::ImageView& slot, int cardId, int level, int rank);
inline void dressHead(eng::ImageView& slot, const game_data_quorvel& card) {
    dressHead(slot, card.id, card.level, card.rank);
}
// The colour of that rank's frame, for her name.
eng::Color rankColor(int rank);

}  // namespace cast
