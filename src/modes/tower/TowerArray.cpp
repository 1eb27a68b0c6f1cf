/*
 * Lets the player line up cards for one tower floor and starts the fight there. Entering asks for
 * the cards, and their reply sets a first lineup and asks for the formation, which then replaces
 * it. When the battle ends, its outcome goes to the TowerMain held by reference, which must
 * therefore outlive this board.
 */
#include "modes/tower/TowerArray.h"

#include "battle/BattleEntry.h"
#include "modes/tower/TowerMain.h"

void TowerArray::onEnter() {
    FormationBoard::onEnter();
    request(Command::TowerCards);
}

void TowerArray::buttonCallback(int tag) {
    switch (tag) {
    case board_tag::Back: return removeFromParent();
    case board_tag::Automatic: return request(Command::TowerFormation);
    case board_tag::Fight: return request(Command::TowerFight, _floor, lineup().cardIds());
    }
}

void TowerArray::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::TowerCards):
        if (auto cards = parse(reply, readTowerCards)) {
            setLineup(std::move(*cards));
            // Asking only now makes sure that the formation replaces the plain card list and not
            // the other way round.
            request(Command::TowerFormation);
        }
        break;
    case replyTo(Command::TowerFormation):
        if (auto cards = parse(reply, readTowerFormation)) setLineup(std::move(*cards));
        break;
    case replyTo(Command::TowerFight):
        // The battle must find its data at the read position, so the four bytes in front are
        // passed over first.
        reply->GetBuffer().Skip(sizeof(int32_t));
        battle::open(FightTypeFrom::Tower, reply->GetBuffer(),
                     {.host = this, .extra = _floor, .onEnd = [this](int outcome) { _tower.FightEndResult(outcome); }});
        break;
    default: redraw();
    }
}
