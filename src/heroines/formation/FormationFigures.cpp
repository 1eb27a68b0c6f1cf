/*
 * Builds the figure for a card or pet from its sheet row and decorates heroines with a faction tag
 * and aura rings. auras() collects the leaders' groups from a whole formation, and create() then
 * compares them with the group of the one card it draws.
 */
#include "heroines/formation/FormationFigures.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PetRows.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ImageView.h"
#include "ui/cast/Cast.h"

namespace formation_figure {
namespace {

// The position counts too, because readCardEntries() leaves the type at its default, so a pet
// listed there is known only by standing at 6.
bool isPet(const CardData& card) { return card.type == CardData::PetType || card.position == ZhenData::PetPosition; }

// Null for a pet, and for a card without a row or a figure.
const dic_data_soldier* heroineWithFigure(const CardData& card) {
    constexpr std::string_view None = "1.0";
    const dic_data_soldier* row = isPet(card) ? nullptr : ConstantsLoader::soldierConf(card.id);
    return row && row->battleFile != None && row->battleArmature != None ? row : nullptr;
}

}  // namespace

std::vector<int> auras(const Zhen& zhen) {
    std::vector<int> groups;
    for (const ZhenData& place : zhen) {
        // A leader on a locked position gives no aura, nor does one without a figure.
        const dic_data_soldier* row = place.unlocked && place.occupied() ? heroineWithFigure(*place.card) : nullptr;
        if (row && row->isLeader()) groups.push_back(row->timesGroup);
    }
    return groups;
}

eng::Ref<eng::Armature> create(const CardData& card, const std::vector<int>& auras) {
    eng::Ref<eng::Armature> figure;
    if (const dic_data_soldier* row = heroineWithFigure(card)) {
        figure = cast::fighter(card.id);
        addFactionTag(*figure, static_cast<enum_quorvel_system>(row->faction));
        for (const int group : auras) {
            // One ring per entry: with auras 3, 3 and 5, a heroine of group 3 gets two rings.
            if (group == row->timesGroup) addGuangHuan(*figure, group);
        }
    } else if (const int form = getPetId(card.id, card.rank); isPet(card) && ConstantsLoader::petConf(form)) {
        figure = cast::pet(form);
    }
    if (figure) figure->setScaleX(-1);
    return figure;
}

void addFactionTag(eng::Node& figure, enum_quorvel_system faction) {
    static const std::map<enum_quorvel_system, std::string> Pictures = {{enum_quorvel_system::Light, "zy_gm.png"},
                                                                        {enum_quorvel_system::Shadow, "zy_ha.png"},
                                                                        {enum_quorvel_system::Wild, "zy_hd.png"}};
    eng::ImageView* tag =
        figure.addChild(eng::ImageView::create(Pictures.contains(faction) ? Pictures.at(faction) : ""), 100);
    // Inside the mirrored figure x of -75 shows to the right of its middle, and the second
    // mirroring lets the picture read the right way round.
    tag->setPosition({-75, 130});
    tag->setScaleX(-1);
}

void addGuangHuan(eng::Node& figure, int group) {
    figure
        .addChild(eng::Armature::create("animated/ani_quorvel_fight_com/diquan_7/diquan_7.ExportJson", "diquan_7"), -1)
        ->play(std::to_string(group));
}

// In a window 640 high, a figure at y 200 gets 440 and one at y 300 gets 340.
int zOrderAt(eng::Vec2 point) { return static_cast<int>(eng::windowSize().height - point.y); }

}  // namespace formation_figure
