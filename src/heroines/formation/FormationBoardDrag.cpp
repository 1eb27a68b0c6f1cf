// How the formation board's figures are picked up, carried and dropped.
#include "base/Routes.h"
#include "data/Text.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "heroines/formation/FormationBoard.h"
#include "heroines/formation/FormationFigures.h"

using namespace eng;

namespace text_id {
// Takes the level from which the position opens.
enum { PositionLocked = 66 };
}

namespace {

// Higher than zOrderAt() gives for any point in a window less than 10000 high, so a carried figure
// passes in front of those at rest.
constexpr int Raised = 10000;
constexpr int FirstFightingRank = 2;
// A drag from the list takes a card off her position only once it has left this square.
constexpr Size StartSquare{200, 200};
constexpr float ListGlide = 0.2f;
constexpr float PositionGlide = 0.1f;

}  // namespace

// pickUp must fill _drag before it returns true, because the lines after it read _drag. It runs
// only for a touch on the image, so a refusal's toast does not appear for touches elsewhere.
void FormationBoard::listenForDrags(Node& image, std::function<bool()> pickUp) {
    const auto began = [this, &image, pickUp](const Touch& touch) {
        if (!image.hitTest(touch.location) || !pickUp()) return false;
        // Raised orders the figure only among its siblings, so the list or the area that holds it
        // has to come in front of the other as well.
        _list->setZOrder(_drag->fromList ? 1 : 0);
        _area->setZOrder(_drag->fromList ? 0 : 1);
        _drag->figure->setZOrder(Raised);
        return true;
    };
    image.addTouchListener({.began = began,
                            .moved = [this](const Touch& touch) { dragMoved(touch); },
                            .ended = [this](const Touch& touch) { dragEnded(touch); },
                            .cancelled = [this](const Touch&) { redraw(); }});
}

bool FormationBoard::pickFromList(Node& cell) {
    const auto* card = cell.userData<BoardCard>();
    if (!card || !card->usable) return false;
    // A pet of rank 1 is refused with a toast, one of rank 2 can be carried.
    if (card->isPet() && card->rank < FirstFightingRank) {
        routes::showToast(tooYoungMessage(*card));
        return false;
    }
    Node* figure = armTemp(*card, cell);
    // The drag keeps its own copy of the card. A card without a figure starts no drag.
    if (figure) _drag = Drag{*card, figure, figure->position(), true};
    return figure;
}

bool FormationBoard::pickFromPosition(int position) {
    const BoardCard* card = _lineup.at(position);
    Node* figure = figureOn(position);
    if (refuseLocked(position) || !card || !figure) return false;
    figure->stopAllActions();
    // Home is worked out from the position's picture, not from the figure, which may have been
    // caught in the middle of a glide.
    _drag = Drag{*card, figure, markOf(position).position() + formation_figure::Offset};
    return true;
}

void FormationBoard::dragMoved(const Touch& touch) {
    if (!_drag) return;
    // Once set, vacated stays set even if the finger returns to the square. Later moves find no
    // standing figure and remove nothing more.
    if (_drag->fromList && _drag->card.inFormation &&
        !Rect::around(touch.start, StartSquare).contains(touch.location)) {
        _drag->vacated = true;
        if (Node* standing = figureOn(_drag->card.position)) standing->removeFromParent();
    }
    _drag->figure->setPosition(_drag->figure->position() + touch.delta());
    highlight(positionAt(touch.location));
}

void FormationBoard::dragEnded(const Touch& touch) {
    if (!_drag) return;
    // Emptying _drag first means that the drag is over before anything below redraws the board.
    const Drag drag = *std::exchange(_drag, {});
    const bool inArea = _area->hitTest(touch.location);
    std::optional<int> target;
    // A pet may be dropped anywhere in the area, a heroine only on one of the six positions.
    if (inArea) target = drag.card.isPet() ? ZhenData::PetPosition : positionAt(touch.location);

    if (target && !refuseLocked(*target)) return dropOn(*target, drag);
    // Starts the way home before takeOut() can object, so a refused figure is already on its way
    // back. Dropping a figure from a position between two others ends here, without a change.
    sendHome(drag);
    if (drag.fromList ? drag.vacated : !inArea) takeOut(drag);
}

// Shows the toast itself, so call it only where the player should see the refusal.
bool FormationBoard::refuseLocked(int position) const {
    if (isUnlocked(position)) return false;
    routes::showToast(lang::format(text_id::PositionLocked, positionUnlockLevel(position)));
    return true;
}

std::optional<int> FormationBoard::positionAt(Vec2 point) const {
    for (int position = 0; position < ZhenData::PetPosition; ++position) {
        if (markOf(position).hitTest(point)) return position;
    }
    return {};
}

// An empty value equals no position, so highlight({}) puts out all six.
void FormationBoard::highlight(std::optional<int> lit) {
    for (int position = 0; position < ZhenData::PetPosition; ++position) {
        _area->get<ImageView>(board_tag::FirstPosition + position)
            .setPicture(position == lit ? "ui_zx115.png" : "ui_zx12.png");
    }
}

void FormationBoard::dropOn(int position, const Drag& drag) {
    const BoardCard& card = drag.card;
    // True for every pet, whose position is PetPosition in the formation or out of it.
    const bool stays = card.position == position;
    if (stays && !drag.fromList) return sendHome(drag);

    const auto kind = card.isPet()       ? FormationChange::PlacePet
                      : card.inFormation ? FormationChange::Swap
                                         : FormationChange::Place;
    // A heroine dragged from 2 to 4 gives Swap with from 2 and to 4, also when 4 is empty. One
    // from outside the formation gives Place with from -1.
    const FormationChange change{kind, card.id, kind == FormationChange::Swap ? card.position : -1, position};
    // Has to be read while the figure still has its parent, and in the area's coordinates, since a
    // figure from the list hangs in a cell.
    const Vec2 dropPoint = _area->toLocal(drag.figure->worldPosition());
    drag.figure->removeFromParent();
    highlight({});
    updataDatas(change);
    // Whoever stood on the target glides to the position that was left; if nobody did, glideIn()
    // finds no figure there.
    if (kind == FormationChange::Swap && !stays)
        glideIn(change.from, markOf(position).position() + formation_figure::Offset, PositionGlide);
    glideIn(position, dropPoint, drag.fromList ? ListGlide : PositionGlide);
    // A heroine dropped from the list on her own position changes nothing and is not reported. A
    // pet is, because its position cannot tell whether it was already chosen.
    if (!stays || card.isPet()) onDragged(change);
}

void FormationBoard::takeOut(const Drag& drag) {
    if (const std::string objection = whyItStays(drag.card); !objection.empty()) {
        routes::showToast(objection);
        // The standing figure was removed during the drag and has to be drawn again.
        if (drag.vacated) setZhenDatas();
        return;
    }
    const FormationChange change{FormationChange::Remove, drag.card.id, drag.card.position};
    updataDatas(change);
    onDragged(change);
}

void FormationBoard::sendHome(const Drag& drag) {
    highlight({});
    // Gives up the Raised order for the one that belongs to the resting place.
    drag.figure->setZOrder(formation_figure::zOrderAt(drag.home));
    drag.figure->runAction(act::sequence({act::moveTo(drag.fromList ? ListGlide : PositionGlide, drag.home),
                                          drag.fromList ? act::removeSelf() : nullptr}));
}

// Shows the positions as they will be once the change is kept.
void FormationBoard::updataDatas(const FormationChange& change) {
    // A copy, so that drawing from _lineup can still undo the drag.
    Lineup changed = _lineup;
    changed.apply(change);
    drawFigures(changed);
}

void FormationBoard::glideIn(int position, Vec2 from, float seconds) {
    Node* figure = figureOn(position);
    if (!figure) return;
    // The newly drawn figure already stands at its final place, which is read before it is moved
    // to the start of the glide.
    const Vec2 place = figure->position();
    figure->setPosition(from);
    figure->runAction(act::moveTo(seconds, place));
}
