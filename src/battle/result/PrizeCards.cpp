/*
 * Hides the reward behind cards of a result layout and lets the player turn one over. A tap flips
 * the picked card to the first award, then the others to the awards after it, each flip swapping
 * the card for a separately loaded face. When the picked face is fully turned, it gets a particle
 * burst and the owner's callback runs.
 */
#include "battle/result/PrizeCards.h"

#include "base/Format.h"
#include "battle/result/ResultRules.h"
#include "data/Text.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "ui/effects/effectsMgr.h"

using namespace eng;

namespace text_id {
enum { NoPrize = 145 };
}

namespace {

namespace tag {
enum { Icon = 315, Name = 316, Count = 323 };
}

constexpr std::array CardTags{306, 307, 310};
constexpr float HalfTurn = 0.15f;
constexpr float OthersWait = 0.3f;

}  // namespace

PrizeCards::PrizeCards(Widget& layout, std::vector<quorvel_daoju_data> awards, std::function<void()> onPicked)
    : _awards(std::move(awards)), _onPicked(std::move(onPicked)) {
    // The cards are kept as plain pointers into the layout, so the layout has to outlive the taps
    // handled here.
    for (const int tag : CardTags) {
        _cards.push_back(&layout.get<Widget>(tag));
        _cards.back()->onTap([this](Widget& card) { jiangPinCallback(card); });
    }
}

void PrizeCards::jiangPinCallback(Widget& picked) {
    Widget& prize = cardFlipAction(picked, 0, 0);
    // With no wait, the two halves of the flip take 0.3 s, which is also when the other cards
    // begin to turn.
    after(2 * HalfTurn, [this, &prize] { cardFlipCallback(prize); });
    // Award 0 went to the picked card. If 307 is tapped, 306 shows award 1 and 310 shows award 2.
    size_t award = 1;
    for (Widget* card : _cards) {
        card->setTouchEnabled(false);
        if (card != &picked) cardFlipAction(*card, award++, OthersWait);
    }
}

Widget& PrizeCards::cardFlipAction(Widget& card, size_t award, float wait) {
    Widget& face = *addChild(layouts::load("scenes/quorvel_fight/quorvel_fight_8.ExportJson"));
    face.setAnchor(anchor::Middle);
    face.setPosition(card.position());
    face.setScaleX(0);
    face.setVisible(false);
    setJiangPin(face, award);
    card.runAction(act::sequence({act::delay(wait), act::scaleTo(HalfTurn, 0, 1), act::hide()}));
    // The face appears just as the card has narrowed to nothing. With a wait of 0.3, the card
    // closes from 0.3 to 0.45 s and the face opens until 0.6 s.
    face.runAction(act::sequence({act::delay(wait + HalfTurn), act::show(), act::scaleTo(HalfTurn, 1)}));
    return face;
}

void PrizeCards::cardFlipCallback(Widget& face) {
    effectsMgr::addParticle(&face, "particle/slc_fp.plist", face.size().centre());
    _onPicked();
}

void PrizeCards::setJiangPin(Widget& face, size_t award) const {
    const Item item = award < _awards.size() ? awardItem(_awards[award]) : Item{};
    items::dress(face.get<ImageView>(tag::Icon), item);
    // A tail with fewer than three awards leaves the other cards without a prize.
    if (!item) return face.get<Text>(tag::Name).setText(lang::text(text_id::NoPrize));
    // A filled item implies that the index is within _awards, so it is used again below without a
    // check.
    face.get<Text>(tag::Name).setText(item.name);
    face.get<Text>(tag::Count).setText(formatText("*%d", _awards[award].count));
}
