/*
 * Builds a rival's plate by cloning a template, filling in its texts and laying a clipped gleam
 * over it, which starts hidden. Selecting then shows or hides the highlight and the gleam, found
 * by the same part tags that the building uses. The card's own tag is not set here, so cards can
 * be told apart only once the caller has tagged them.
 */
#include "modes/arena/RivalCard.h"

#include "base/Format.h"
#include "core/StudioUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

using namespace eng;

namespace rival_card {

namespace {

namespace tag {
enum { Name = 230, Highlight = 232, Plate = 454, Level = 457, Shine = 458, Scan = 999, Rank = 1006 };
}

constexpr std::array MedalPlates{"ui_saichang14.png", "ui_saichang13.png", "ui_saichang12.png"};

Ref<Widget> copyAt(Widget& original, Vec2 corner) {
    const Ref<Widget> copy = original.clone();
    copy->setAnchor({0, 0});
    copy->setPosition(corner);
    copy->setVisible(true);
    return copy;
}

// A gleam that sweeps over the plate again and again.
void createActionScan(Widget& card) {
    constexpr Vec2 Inset{0, 4}, Start{280, 22}, Sweep{380, 0};
    constexpr float SweepSeconds = 1;

    Widget& plate = card.get<Widget>(tag::Plate);
    // The stencil is a copy of the plate, so the gleam shows only where the plate's picture has
    // some alpha.
    ClippingNode* scan = plate.parent()->addChild(ClippingNode::create(copyAt(plate, Inset)), {}, tag::Scan);
    scan->setAlphaThreshold(0.01f);
    scan->setPosition(Inset);
    scan->setVisible(false);
    // The gleam slides from x 280 to -100 within a second, then a move of no duration puts it back
    // at 280.
    scan->addChild(copyAt(card.get<Widget>(tag::Shine), Start))
        ->runAction(act::forever(act::sequence({act::moveBy(SweepSeconds, -Sweep), act::moveBy(0, Sweep)})));
}

}  // namespace

Ref<Widget> loadTemplate() {
    return StudioUtils::widgetFromJsonFile("scenes/quorvel_arena/quorvel_arena_item.ExportJson");
}

Ref<Widget> create(Widget& cardTemplate, size_t place, const std::string& name, int level, int rank) {
    const Ref<Widget> card = cardTemplate.clone();
    card->setAnchor({1, 0.5f});
    card->setPosition(Places[place]);
    card->get<Text>(tag::Name).setText(name);
    card->get<Text>(tag::Level).setNumber(level);

    Text& rankText = card->get<Text>(tag::Rank);
    // The template's own text is the format, which a fresh clone still holds.
    rankText.setText(formatText(rankText.text(), rank));
    rankText.setVisible(rank > std::ssize(MedalPlates));
    // Ranks 1 to 3 swap the plate's picture instead of showing a number: rank 1 takes entry 0,
    // rank 3 entry 2. Rank 4 is the first to show its text, and rank 0 gets neither.
    if (rank >= 1 && !rankText.isVisible()) card->get<ImageView>(tag::Plate).setPicture(MedalPlates[rank - 1]);

    // Has to follow the choice of picture, because the stencil is cloned from the plate as it is
    // now.
    createActionScan(*card);
    return card;
}

void select(Node& holder, int cardTag) {
    for (const Ref<Node>& card : holder.children()) {
        for (const int part : {tag::Highlight, tag::Scan}) card->get(part).setVisible(card->tag() == cardTag);
    }
}

}  // namespace rival_card
