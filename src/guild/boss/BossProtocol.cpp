/*
 * Turns reply bodies into the boss chain and the formations for a boss fight, reading the fields
 * in the order in which they arrive.
 */
#include "guild/boss/BossProtocol.h"

namespace {

// Elements in braces are evaluated from left to right, which keeps the reads in order; the
// arguments of an ordinary call would not promise that.
BossHurtData readHurt(ReadBuffer& in) { return {in.GetString(), in.GetInt(), in.GetInt()}; }

GangBossData readBoss(ReadBuffer& in) {
    GangBossData boss{in.GetInt(), in.GetChar(), in.GetInt(), in.GetInt()};
    // No hurt list follows a boss that has not appeared; reading a count here would consume bytes
    // of the next boss.
    if (boss.state != GangBossData::NotAppeared) boss.hurts = readList(in, in.GetChar(), readHurt);
    return boss;
}

GangCardData readCard(ReadBuffer& in, bool placed) {
    const int id = in.GetInt();
    const bool spent = in.GetBool();
    // Only a placed card is followed by a position; -1 stands for none.
    GangCardData card = GangCardData::heroine(id, placed ? in.GetChar() : -1);
    card.usable = !spent;
    return card;
}

GangCardData readIdlePet(ReadBuffer& in) {
    const int id = in.GetInt(), rank = in.GetShort(), level = in.GetShort();
    return GangCardData::pet(id, false, rank, level);
}

Lineup readLineup(ReadBuffer& body, bool placed) {
    // Heroines and pets come as two lists, each behind its own count, and end up in one vector
    // with the pets last.
    Lineup lineup{readList(body, body.GetShort(), [placed](ReadBuffer& in) { return readCard(in, placed); })};
    for (const GangCardData& pet : readList(body, body.GetShort(), placed ? GangCardData::readPet : readIdlePet))
        lineup.cards.push_back(pet);
    return lineup;
}

}  // namespace

std::vector<GangBossData> readBossChain(ReadBuffer& body) {
    std::vector<GangBossData> chain = readList(body, body.GetChar(), readBoss);
    // Cut only once the whole list is read, so that the body stands behind its last boss.
    if (chain.size() > MostBosses) chain.resize(MostBosses);
    return chain;
}

std::optional<int> currentBossOf(const std::vector<GangBossData>& chain) {
    // Searched from the back: the states 0, 0, 2 give index 1.
    for (int index = static_cast<int>(chain.size()) - 1; index >= 0; --index)
        if (chain[index].state == GangBossData::Fightable) return index;
    return std::nullopt;
}

Lineup readBossFormation(ReadBuffer& body) { return readLineup(body, false); }

Lineup readAutomaticBossFormation(ReadBuffer& body) {
    body.Skip(2);  // the formation's capacity and its filled count
    return readLineup(body, true);
}
