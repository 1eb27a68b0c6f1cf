/*
 * Plays the reveal of newly drawn cards on an overlay, as a chain of timed actions in which each
 * step starts the next from its callback. One card goes through stepOne, stepTwo and stepThree;
 * several are dealt by TenMoveAction and TenMoveCallback, which call each other until the cards
 * run out. Both chains end in allowClosing, and until then touches do nothing. _cards and _backs
 * share their indexes and must be filled before a chain starts.
 */
#include "heroines/draw/GetCardEffects.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/SystemRows.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/Sounds.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"

namespace act = eng::act;
using eng::Vec2;

namespace {

namespace tag {
enum { Name = 1, Quality = 2, Glow = 88 };
}
namespace z {
enum { Card = 1, Particles = 2, Words = 3, Souls = 100, Overlay = 100 };
}

constexpr float SmallCard = 0.45f;
constexpr int ShownRank = 1;
constexpr int GlowingQuality = 5;

// Fewer than ten cards take the last of these; an eleventh stays at the centre.
constexpr std::array<Vec2, 10> DealPoints{{{71, 297},
                                           {207, 410},
                                           {343, 444},
                                           {615, 444},
                                           {751, 410},
                                           {887, 297},
                                           {751, 165},
                                           {615, 130},
                                           {343, 130},
                                           {207, 165}}};
constexpr size_t MostCards = DealPoints.size() + 1;

// Three cards start at point 0 + 10 - 3 = 7 and take points 7, 8 and 9. With eleven, the
// subtraction stops at 10, so the first ten take points 0 to 9 and index 10 falls past the end, to
// the centre.
Vec2 dealPoint(size_t index, size_t count) {
    const size_t point = index + DealPoints.size() - std::min(count, DealPoints.size());
    return point < DealPoints.size() ? DealPoints[point] : eng::windowCentre();
}

void addSoulBadge(eng::Node& face, int souls, float scale) {
    constexpr Vec2 CountOffset{100, 60};
    eng::Node* badge = face.addChild(eng::Sprite::create("scenes/quorvel_shop/ui_hunsshi.png"), z::Souls);
    badge->setPosition(face.size().centre());
    badge->setScale(scale);

    eng::Node* count = face.addChild(
        eng::AtlasText::create(std::to_string(souls), "scenes/quorvel_shop/ui_sc_sz.png", {49, 64}, '0'), z::Souls);
    // The offset shrinks with the card: at a scale of 0.45 the number sits 45 right of the middle
    // and 27 above it.
    count->setPosition(face.size().centre() + CountOffset * scale);
    count->setRotation(-30);
    count->setScale(scale);
}

}  // namespace

GetCardEffects* GetCardEffects::create(eng::Node* parent, int cardId, Callback onClose, int souls) {
    const auto overlay = eng::make<GetCardEffects>();
    overlay->revealOne(*parent, {cardId, souls}, std::move(onClose));
    return overlay;
}

GetCardEffects* GetCardEffects::create(eng::Node* parent, std::vector<DrawnCard> cards, Callback onClose) {
    const auto overlay = eng::make<GetCardEffects>();
    overlay->revealMany(*parent, std::move(cards), std::move(onClose));
    return overlay;
}

GetPetGirlEffects* GetPetGirlEffects::create(eng::Node* parent, int cardId, Callback onClose, int souls) {
    const auto overlay = eng::make<GetPetGirlEffects>();
    overlay->revealOne(*parent, {cardId, souls}, std::move(onClose));
    return overlay;
}

void GetCardEffects::open(eng::Node& parent, int soundRow, Vec2 raysCentre, Callback onClose) {
    constexpr float SecondsPerTurn = 15;
    _onClose = std::move(onClose);
    sound::play(soundRow);
    addChild(eng::ColorLayer::create(eng::Color::Black.withAlpha(125)));
    eng::Node* rays = addChild(eng::Sprite::create("ui_win112.png"));
    rays->setPosition(raysCentre);
    rays->runAction(act::forever(act::rotateBy(SecondsPerTurn, 360)));
    // From here the parent holds the overlay, which lets create return a bare pointer.
    parent.addChild(this, z::Overlay);
}

eng::Node* GetCardEffects::addBack() {
    eng::Node* back = addChild(eng::Sprite::create("ui_card_back.png"), z::Card);
    back->setPosition(eng::windowCentre());
    back->setScale(SmallCard);
    return back;
}

eng::Node* GetCardEffects::addFace(const DrawnCard& card, const eng::Node& back, float scale) {
    // The scale goes into the panel's size and its contents, not into the panel's own scale,
    // because cardFlipAction brings a new face to a scale of 1.
    eng::Node* face = addChild(eng::Panel::create(back.size() * scale), z::Card, card.id);
    face->setAnchor(eng::anchor::Middle);
    face->setPosition(back.position());
    // Hidden until its flip is half done; otherwise it would cover the back from the start.
    face->setVisible(false);

    eng::Node* figure = face->addChild(cast::showcase(card.id, ShownRank), {}, card.id);
    figure->setPosition(face->size().centre());
    figure->setScale(scale);
    // 0 souls still get a badge; only a negative number such as NoSouls means that she is new.
    if (card.souls >= 0) addSoulBadge(*face, card.souls, scale);
    return face;
}

void GetCardEffects::addParticle(const char* plist, Vec2 point, int tag) {
    eng::Node* particles = effectsMgr::addParticle(this, plist, point);
    particles->setZOrder(z::Particles);
    particles->setTag(tag);
}

void GetCardEffects::cardFlipAction(eng::Node* from, eng::Node* to, Flip flip, Callback then) {
    const float half = flip == Flip::Quick ? 0.15f : 0.3f;
    // The height must stay what it is while the width closes: a quick flip starts from a card at
    // full size, to which stepOne has grown the back, and a slow one from a dealt back at 0.45.
    from->runAction(act::sequence({act::scaleTo(half, 0, flip == Flip::Quick ? 1 : SmallCard), act::hide()}));
    to->setScale({0, 1});
    // The new side waits until the old one is edge-on, then opens. A quick flip so takes 0.15 +
    // 0.15 = 0.3 seconds and a slow one 0.6, and the callback runs at the end of that.
    to->runAction(act::sequence({act::delay(half), act::show(), act::scaleTo(half, 1), act::call(std::move(then))}));
}

void GetCardEffects::revealOne(eng::Node& parent, DrawnCard card, Callback onClose) {
    open(parent, sound::RevealOne, eng::windowCentre(), std::move(onClose));
    _cards = {card};
    _backs = {addBack()};
    _face = addFace(card, *_backs.front(), 1);
    addParticle("particle/chouka_kp.plist", eng::windowCentre());
    stepOne();
}

void GetCardEffects::stepOne() {
    _backs.front()->runAction(
        act::sequence({act::scaleTo(0.5f, 1), act::delay(0.1f), act::call([this] { stepTwo(); })}));
}

// The card shows her face, turns away once more, and comes back for good.
void GetCardEffects::stepTwo() {
    addParticle("particle/chouka_huishou1.plist", eng::windowCentre(), tag::Glow);
    eng::Node* back = _backs.front();
    // The flips are written last first, since each needs the next as its callback. They run as
    // back to face, turnAway, comeBack, and then stepThree.
    const auto comeBack = [this, back] { cardFlipAction(back, _face, Flip::Quick, [this] { stepThree(); }); };
    const auto turnAway = [this, back, comeBack] { cardFlipAction(_face, back, Flip::Quick, comeBack); };
    cardFlipAction(back, _face, Flip::Quick, turnAway);
}

void GetCardEffects::stepThree() {
    addParticle("particle/chouka_baozha1.plist", eng::windowCentre(), tag::Glow);
    // A card without a row gets no name plate, but the reveal goes on to allowClosing, without
    // which the overlay could not be dismissed.
    if (const auto* row = ConstantsLoader::soldierConf(_cards.front().id)) {
        eng::Widget& plate = ui::addLayout(*this, "scenes/quorvel_shop/reveal_name.ExportJson");
        plate.setZOrder(z::Words);
        plate.get<eng::Text>(tag::Name).setText(row->name);
        if (const auto* stars = ConstantsLoader::starConf(row->quality))
            plate.get<eng::Text>(tag::Quality).setText(stars->name);
    }
    allowClosing();
}

void GetCardEffects::revealMany(eng::Node& parent, std::vector<DrawnCard> cards, Callback onClose) {
    open(parent, sound::RevealMany, {eng::windowCentre().x, -57}, std::move(onClose));
    _cards = std::move(cards);
    _cards.resize(std::min(_cards.size(), MostCards));
    // The first card lies on top of the stack.
    _backs.resize(_cards.size());
    // Filled from the end, so that the back of card 0 is added last, above the others of the same
    // z-order.
    std::generate(_backs.rbegin(), _backs.rend(), [this] { return addBack(); });
    TenMoveAction(0);
}

void GetCardEffects::TenMoveAction(size_t index) {
    // The end of the chain, reached at once when there are no cards.
    if (index == _cards.size()) return allowClosing();
    _backs[index]->runAction(act::sequence(
        {act::moveTo(0.25f, dealPoint(index, _cards.size())), act::call([this, index] { TenMoveCallback(index); })}));
}

void GetCardEffects::TenMoveCallback(size_t index) {
    eng::Node* back = _backs[index];
    const auto* row = ConstantsLoader::soldierConf(_cards[index].id);
    const bool glows = row && row->quality >= GlowingQuality;
    eng::Node* face = addFace(_cards[index], *back, SmallCard);
    addParticle("particle/slc_fp.plist", back->position());
    cardFlipAction(back, face, Flip::Slow, [this, back, glows] {
        if (glows) addParticle("particle/slc_zhengmianguang.plist", back->position(), tag::Glow);
    });
    // The next card leaves while this one is still turning, so the deal advances every 0.25
    // seconds although a flip takes 0.6. After the last card this call allows closing, with her
    // flip still under way.
    TenMoveAction(index + 1);
}

void GetCardEffects::allowClosing() {
    _mayClose = true;
    ui::addLayout(*this, "scenes/quorvel_shop/reveal_hint.ExportJson").setZOrder(z::Words);
}

void GetCardEffects::onTouchEnded(const eng::Touch&) {
    if (!_mayClose) return;
    if (advancesTutorial()) MajorInfo::getInstance()->showGuide(parent());
    if (_onClose) _onClose();
    // Removal comes last: it may destroy the overlay together with _onClose, and showGuide above
    // needs the parent.
    removeFromParent();
}
