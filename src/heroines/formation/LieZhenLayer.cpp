/*
 * Keeps the player's formation in step with the server. Entering the screen or pressing the
 * automatic button asks for a whole formation, while a drag sends one request and waits in
 * _pending until its reply comes. A reply that can be taken goes through adopt(), which stores the
 * formation in MajorInfo and redraws the board; anything else redraws the kept cards and so undoes
 * the drag. The fight value and capacity must be in MajorInfo before adopt(), as drawing reads
 * them there.
 */
#include "heroines/formation/LieZhenLayer.h"

#include "base/Routes.h"
#include "base/Saturating.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/widgets/Text.h"
#include "ui/effects/fightValueEffectLayer.h"

namespace tag = board_tag;

namespace text_id {
enum { Joins = 79, Leaves = 80, Swapped = 81, Arranged = 82, LastHeroineStays = 83, PetStays = 84 };
}

namespace {

struct FormationReply {
    int fightValue = 0;
    int capacity = 0;
    Lineup lineup;
};

FormationReply readFormation(ReadBuffer& body) {
    // The braces fix the order of the two reads: fight value, then capacity.
    FormationReply reply{body.GetInt(), body.GetChar()};
    body.Skip(1);  // the filled count, which drawing works out
    reply.lineup.cards = readList(body, body.GetShort(), [](ReadBuffer& in) {
        // The id is read in a statement of its own because the order in which a call's arguments
        // are evaluated is not fixed.
        const int id = in.GetInt();
        return BoardCard::heroine(id, in.GetChar());
    });
    for (const BoardCard& pet : readList(body, body.GetShort(), BoardCard::readPet)) reply.lineup.cards.push_back(pet);
    return reply;
}

std::string newsOf(const FormationChange& change, const Lineup& before, const Lineup& after) {
    if (change.kind == FormationChange::Swap) return lang::text(text_id::Swapped);
    const bool leaves = change.kind == FormationChange::Remove;
    // A card that leaves can be found only in the lineup before the change, one that joins only in
    // the lineup after it.
    const BoardCard* card = leaves ? before.at(change.from) : after.at(change.to);
    return card ? lang::format(leaves ? text_id::Leaves : text_id::Joins, card->name) : "";
}

void storeFormation(const Lineup& lineup, MajorInfo& player) {
    player.formation.clear();
    // Covers the six card positions and not the pet's; an empty one is stored with id -1.
    for (int position = 0; position < ZhenData::PetPosition; ++position) {
        const BoardCard* card = lineup.at(position);
        player.formation[position] = {.id = card ? card->id : -1, .position = position};
    }
    // All flags are cleared first, so that cards which left the formation lose theirs. The lookup
    // below skips empty positions and ids the player has no record of.
    for (auto& [id, record] : player.cards) record.inFormation = false;
    for (const auto& [position, placed] : player.formation) {
        if (player.cards.contains(placed.id)) player.cards.at(placed.id).inFormation = true;
    }
}

}  // namespace

bool LieZhenLayer::init() {
    if (!FormationBoard::init()) return false;
    root().get(tag::Fight).setVisible(false);
    area().get(tag::Strength).setVisible(true);
    return true;
}

void LieZhenLayer::onEnter() {
    FormationBoard::onEnter();
    request(Command::Formation);
}

void LieZhenLayer::buttonCallback(int button) {
    if (button == tag::Automatic) request(Command::FormationAuto);
    if (button != tag::Back) return;
    // With a grandparent the layer lies over another screen, which shows again once this one is
    // removed. Otherwise there is nothing to return to but the hub.
    const bool overAScreen = parent()->parent() != nullptr;
    overAScreen ? removeFromParent() : routes::showHub();
}

bool LieZhenLayer::isUnlocked(int position) const {
    // A position of unlock level 30 opens at exactly level 30.
    return MajorInfo::getInstance()->level >= positionUnlockLevel(position);
}

std::string LieZhenLayer::whyItStays(const BoardCard& card) const {
    if (card.isPet()) return lang::text(text_id::PetStays);
    // The card asked about stands in the formation herself, so a count of 1 means that she is the
    // last.
    return lineup().heroinesPlaced() == 1 ? lang::text(text_id::LastHeroineStays) : "";
}

std::string LieZhenLayer::tooYoungMessage(const BoardCard& pet) const { return petTooYoungText(pet.id); }

void LieZhenLayer::onDragged(const FormationChange& change) {
    // Kept because takeChange() gets at most a fight value from the reply and has to repeat the
    // change itself.
    _pending = change;
    const int32_t cardId = change.cardId;
    const auto from = static_cast<int8_t>(change.from), to = static_cast<int8_t>(change.to);
    switch (change.kind) {
    case FormationChange::Place: return request(Command::FormationPlace, cardId, to);
    // A swap is told by its two positions alone, and a pet by its id alone, since it has just one
    // place to go.
    case FormationChange::Swap: return request(Command::FormationSwap, from, to);
    case FormationChange::PlacePet: return request(Command::FormationPet, cardId);
    case FormationChange::Remove: return request(Command::FormationRemove, from);
    }
}

void LieZhenLayer::socketEventHandler(RecvPackage* reply) {
    bool taken = false;
    switch (accept(reply)) {
    case replyTo(Command::Formation): taken = takeFormation(reply, ""); break;
    case replyTo(Command::FormationAuto): taken = takeFormation(reply, lang::text(text_id::Arranged)); break;
    case replyTo(Command::FormationPlace):
    case replyTo(Command::FormationSwap):
    case replyTo(Command::FormationPet):
    case replyTo(Command::FormationRemove): taken = takeChange(reply); break;
    }
    // Reached with false for a refusal, a reply that ended early and any reply not listed above.
    if (!taken) redraw();
}

bool LieZhenLayer::takeFormation(RecvPackage* reply, const std::string& news) {
    auto formation = parse(reply, readFormation);
    // Returns before anything is stored, so a broken reply leaves the player's data as it was.
    if (!formation) return false;
    MajorInfo::getInstance()->fightValue = formation->fightValue;
    MajorInfo::getInstance()->unlockedPositions = formation->capacity;
    adopt(std::move(formation->lineup), news);
    return true;
}

bool LieZhenLayer::takeChange(RecvPackage* reply) {
    // The reply to a swap is not read for a fight value, and the old one stays.
    if (_pending.kind != FormationChange::Swap) {
        const auto fightValue = parse(reply, &ReadBuffer::GetInt);
        if (!fightValue) return false;
        MajorInfo::getInstance()->fightValue = *fightValue;
    }
    Lineup changed = lineup();
    changed.apply(_pending);
    // changed is copied and not moved, because newsOf() reads it within the same call.
    adopt(changed, newsOf(_pending, lineup(), changed));
    return true;
}

void LieZhenLayer::adopt(Lineup lineup, const std::string& news) {
    if (!news.empty()) routes::showToast(news);
    // Has to come before the lineup is moved away in the next statement.
    storeFormation(lineup, *MajorInfo::getInstance());
    setLineup(std::move(lineup));
    serviceMajor::getInstance()->setMajor();
}

void LieZhenLayer::onFormationDrawn(int filled) {
    constexpr int AboveFigures = 1000;
    const MajorInfo& player = *MajorInfo::getInstance();
    // On the first drawing there is no last value, so the difference is 0 and no effect plays.
    // Going from 1200 to 1350 later plays 150, and a redraw without a change plays nothing.
    if (const int change = saturatingSubtract(player.fightValue, _lastFightValue.value_or(player.fightValue))) {
        area().addChild(fightValueEffectLayer::CreateAndPlay(change, fightValueEffectLayer::Always, {414, 125}),
                        AboveFigures);
    }
    _lastFightValue = player.fightValue;
    area().get<eng::Text>(tag::FightValue).setNumber(player.fightValue);
    area().get<eng::Text>(tag::Count).setText(fmt::format("{}/{}", filled, player.unlockedPositions));
}
