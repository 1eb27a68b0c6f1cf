/*
 * Looks up the row of a card or pet and builds a figure or fills a picture from it. Battle figures
 * share atRest(), while showcase figures are posed and held still. A missing row is handled in
 * each function, so callers need no check of their own.
 */
#include "ui/cast/Cast.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PetRows.h"
#include "engine/armature/ArmatureCache.h"
#include "ui/Palette.h"
#include "ui/items/IconHelp.h"
#include "ui/items/Items.h"

namespace cast {
namespace {

template <class Row>
eng::Ref<eng::Armature> atRest(const Row* row) {
    if (!row) return eng::make<eng::Armature>();
    const auto figure = eng::Armature::create(row->battleFile, row->battleArmature);
    figure->play("dai", eng::Armature::Loop::Forever);
    return figure;
}

}  // namespace

eng::Ref<eng::Armature> showcase(int cardId, int rank, Pose pose) {
    const auto* row = ConstantsLoader::soldierConf(cardId);
    if (!row) return eng::make<eng::Armature>();
    const auto figure = eng::Armature::create(row->showcaseFile, row->showcaseArmature);
    figure->play(static_cast<int>(pose));
    // play() has to come first, so that the hold applies to the movement of this pose.
    figure->holdAt(rank);
    return figure;
}

void preloadShowcase(int cardId, std::function<void()> done) {
    const auto* row = ConstantsLoader::soldierConf(cardId);
    if (row && !eng::armatures::isLoaded(row->showcaseFile)) {
        return eng::armatures::loadInBackground(row->showcaseFile, std::move(done));
    }
    // Also reached for a card without a row, so a caller that waits for `done` is not left
    // waiting.
    if (done) done();
}

eng::Ref<eng::Armature> fighter(int cardId) { return atRest(ConstantsLoader::soldierConf(cardId)); }

eng::Ref<eng::Armature> pet(int formId) { return atRest(ConstantsLoader::petConf(formId)); }

void showHead(eng::ImageView& image, int cardId) {
    const dic_data_soldier* card = ConstantsLoader::soldierConf(cardId);
    image.setPicture(card ? card->headIcon : "kit_slot.png");
}

void dressHead(eng::ImageView& slot, int cardId, int level, int rank) {
    const auto* row = ConstantsLoader::soldierConf(cardId);
    if (!row) return items::dress(slot, Item{});
    slot.setPicture(row->headIcon);
    IconHelp::setIconFrame(&slot, IconFrameType::Level, level, rank, row->quality);
}

eng::Color rankColor(int rank) {
    // Indexed by quality, which must stay within 0 to 5. Both 0 and 1 give the plain text colour;
    // 2 gives Green and 5 Orange.
    constexpr std::array ByQuality{palette::Text, palette::Text,   palette::Green,
                                   palette::Blue, palette::Purple, palette::Orange};
    return ByQuality[IconHelp::qualityOfRank(rank)];
}

}  // namespace cast
