/*
 * Asks for the boss formation on entering, shows the manual or automatic one that comes back, and
 * sends the cards on the board into the fight.
 */
#include "guild/boss/GangArray.h"

#include "battle/BattleEntry.h"
#include "guild/boss/BossProtocol.h"

void GangArray::onEnter() {
    FormationBoard::onEnter();
    sendFormation();
}

void GangArray::buttonCallback(int button) {
    switch (button) {
    case board_tag::Automatic: return sendAutoFmt();
    case board_tag::Fight: return sendGangCopyFight();
    case board_tag::Back: return removeFromParent();
    }
}

void GangArray::sendGangCopyFight() {
    // Unpacks the tuple of card ids, so that each becomes an argument of its own behind the boss's
    // index.
    std::apply([this](auto... cardIds) { request(Command::BossFight, _bossIndex, cardIds...); }, lineup().cardIds());
}

void GangArray::socketEventHandler(RecvPackage* reply) {
    std::optional<Lineup> received;
    switch (accept(reply)) {
    case replyTo(Command::BossFormation): received = parse(reply, readBossFormation); break;
    case replyTo(Command::BossAutoFormation): received = parse(reply, readAutomaticBossFormation); break;
    case replyTo(Command::BossFight): return showFight(reply->GetBuffer());
    }
    // A formation that could not be parsed, or a reply to another command, leaves `received` empty
    // and ends in setDatas().
    received ? setLineup(std::move(*received)) : setDatas();
}

void GangArray::showFight(ReadBuffer& body) {
    // The battle reads on from here, so the index has to be skipped first; `_bossIndex` already
    // holds it.
    body.Skip(sizeof(int32_t));  // the boss's index
    battle::open(FightTypeFrom::GuildBoss, body, {.host = this, .extra = _bossIndex, .onLeave = _onFought});
}
