/*
 * Draws the left panel with the selected card's name, rank, portrait and fragments, and slides it
 * out and back in. refreshQuorvelInfo is the entry for a redraw and copes with having no card,
 * while showPortrait and showFragments rely on there being one. A touch on an owned card's
 * portrait opens or closes the details. The file also shows where an item can be got, for this
 * screen's other parts as well.
 */
#include "base/Format.h"
#include "base/Routes.h"
#include "data/MajorInfo.h"
#include "data/sheets/ItemRows.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/cast/Cast.h"
#include "ui/items/WhereToGet.h"
#include "ui/widgets/MyTipsNode.h"

namespace act = eng::act;

namespace {

namespace tag {
enum {
    FragmentBar = 9,
    Fragments = 11,
    Name = 12,
    Rank = 13,
    Level = 27,
    OwnedOnly = 1105,
    Stage = 1750,
    Portrait = 1800,
    WhereToGet = 5600,
};
}

constexpr float SlideSeconds = 0.25f;
constexpr float PanelY = 20;

// An owned card counts towards her next rank, one not yet owned towards her summoning.
int fragmentsWanted(const game_data_quorvel& card) {
    const int quality = soldierRow(card.id).quality;
    return card.owned ? orBlank(ConstantsLoader::rankConf(card.rank)).fragmentsToAdvance(quality)
                      : orBlank(ConstantsLoader::starConf(quality)).summonFragments;
}

int fragmentPercent(const game_data_quorvel& card, int wanted) {
    if (!card.owned && card.fragmentsNeeded == 0) return 0;
    // Keeps the division below from a zero divisor: with nothing wanted, the bar is full as soon
    // as there is a fragment.
    if (wanted <= 0) return card.fragments > 0 ? 100 : 0;
    // 30 of 80 give 37 percent, and 90 of 80 are cut from 112 to 100. The long long factor keeps
    // the product from overflowing an int.
    return static_cast<int>(std::min<int64_t>(card.fragments * 100LL / wanted, 100));
}

}  // namespace

void layerQuorvel::HideLeft() {
    lockInput(true);
    _left->stopAllActions();
    _left->runAction(act::moveTo(SlideSeconds, {-_left->width(), PanelY}));
    // The new content is set in the same callback that starts the way back, so the panel returns
    // with it. The lock taken above lasts through both slides and is released by ShowLeft.
    after(SlideSeconds, [this] {
        ShowLeft();
        refreshQuorvelInfo();
    });
}

void layerQuorvel::ShowLeft() {
    _left->stopAllActions();
    _left->runAction(act::moveTo(SlideSeconds, {0, PanelY}));
    after(SlideSeconds, [this] { lockInput(false); });
}

void layerQuorvel::refreshQuorvelInfo() {
    _left->setVisible(hasCard());
    if (!hasCard()) return;

    // The buttons and tags come from different enums, and a braced list in a for loop needs one
    // type, hence the conversions to int.
    for (const int ownedOnly :
         {int{card_button::Details}, int{card_button::Advance}, int{tag::Level}, int{tag::OwnedOnly}})
        _left->get(ownedOnly).setVisible(card().owned);
    _left->get(card_button::Synthesise).setVisible(!card().owned);
    _left->get<eng::Text>(tag::Name).setText(soldierRow(card().id).name);
    _left->get<eng::AtlasText>(tag::Level).setNumber(card().level);
    auto& rank = _left->get<eng::Text>(tag::Rank);
    rank.setText(orBlank(ConstantsLoader::rankConf(card().rank)).name);
    rank.setColor(cast::rankColor(card().rank));
    showPortrait();
    showFragments();
}

void layerQuorvel::showPortrait() {
    eng::Node& stage = _left->get(tag::Stage);
    // The old figure goes first, so repeated refreshes do not pile up portraits.
    stage.removeChildByTag(tag::Portrait);
    eng::Node* figure = stage.addChild(cast::showcase(card().id, card().owned ? card().rank : 0), {}, tag::Portrait);
    figure->setPosition(stage.size().centre());
    if (!card().owned) return;

    figure->addTouchListener({.began = [this, figure](const eng::Touch& touch) {
        if (!figure->hitTest(touch.location)) return false;
        toggleDetails();
        // Holds off further input for as long as the details take to slide, so that a second touch
        // does not turn them round midway.
        lockInput(true);
        after(SlideSeconds, [this] { lockInput(false); });
        showGuide();
        return true;
    }});
}

void layerQuorvel::showFragments() {
    const int wanted = fragmentsWanted(card());
    // Reads like 30(12)/80: her own fragments, the universal ones, and the number wanted. The bar
    // and the red dot count only her own.
    _left->get<eng::Text>(tag::Fragments)
        .setText(formatText("%d(%d)/%d", card().fragments, MajorInfo::getInstance()->universalFragments, wanted));
    _left->get<eng::LoadingBar>(tag::FragmentBar).setPercent(static_cast<float>(fragmentPercent(card(), wanted)));
    MyTipsNode::setRedTag(&_left->get(card_button::Advance), card().fragments >= wanted && card().redDot);
}

void layerQuorvel::btnHowToGetCallback(int itemId) {
    removeChildByTag(tag::WhereToGet);
    const ItemRow* row = ConstantsLoader::soulConf(itemId);
    // For a weapon id this replaces the first result, even by null, and then nothing is shown.
    if (isWeaponId(itemId)) row = ConstantsLoader::weaponConf(itemId);
    if (!row) return;
    // With kind 0 the text is a plain message for the player; otherwise it is the data that
    // NavJumper works from.
    if (row->whereKind == 0) return routes::showToast(row->whereText);
    addChild(NavJumper::create(), card_z::Overlay, tag::WhereToGet)->setDatas(row->whereText);
}
