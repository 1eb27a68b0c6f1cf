/*
 * Turns the tower's replies into plain structs. Each reader moves the same buffer forward, so the
 * order of the reads is the format, and fields that go unused must still be skipped. Many structs
 * are filled right inside braces, which C++ evaluates from left to right; reordering those
 * initialisers would misread the reply. Lists come as a count and then the entries, with the
 * count's width differing from list to list.
 */
#include "modes/tower/TowerProtocol.h"

#include "base/ReadBuffer.h"

namespace {

constexpr int FirstGoods = 10000, FirstSoul = 20000, FirstGem = 30000, FirstWeapon = 100000;

int readGuardian(ReadBuffer& in) {
    in.Skip(sizeof(int16_t));
    return in.GetInt();
}

data_tower_reward::Kind kindOf(int itemId) {
    // Souls end below FirstGem: 25000 is a soul, 30000 counts as goods again, and 100000 is a
    // weapon.
    if (itemId >= FirstWeapon) return data_tower_reward::Weapon;
    return itemId >= FirstSoul && itemId < FirstGem ? data_tower_reward::Soul : data_tower_reward::Goods;
}

data_tower_reward readItem(ReadBuffer& in) {
    const int id = in.GetInt();
    return {id, kindOf(id), in.GetInt()};
}

std::vector<data_tower_reward> readRewards(ReadBuffer& in) {
    std::vector<data_tower_reward> rewards;
    // Both amounts are always in the reply, premium first, so both are read even when they are
    // zero and not kept.
    for (const auto currency : {data_tower_reward::Premium, data_tower_reward::Coins}) {
        if (const int amount = in.GetInt(); amount > 0) rewards.push_back({0, currency, amount});
    }
    for (const data_tower_reward& item : readList(in, in.GetChar(), readItem)) {
        // The entry has been read in full by now, so leaving it out doesn't shift what follows.
        if (item.id >= FirstGoods) rewards.push_back(item);
    }
    return rewards;
}

// The floor arrives counted from 0: a 4 is stored as 5.
data_tower_rank readRank(ReadBuffer& in) { return {in.GetChar(), in.GetInt(), in.GetString(), in.GetShort() + 1}; }

BoardCard readHeroine(ReadBuffer& in, bool withPosition) {
    const int id = in.GetInt();
    const int maxHp = in.GetInt();
    const int hp = in.GetInt();
    // The position comes after the health values, so those are read first. Without a position in
    // the reply no byte is taken, and -1 stands for unplaced.
    BoardCard card = BoardCard::heroine(id, withPosition ? in.GetChar() : -1);
    card.maxHp = maxHp;
    card.hp = hp;
    card.usable = hp > 0;
    return card;
}

BoardCard readRestingPet(ReadBuffer& in) {
    const int id = in.GetInt();
    // Read into a variable first, because C++ doesn't fix the order in which two reads in one
    // argument list would run.
    const int rank = in.GetShort();
    return BoardCard::pet(id, false, rank, in.GetShort());
}

Lineup readLineup(ReadBuffer& in, bool placed) {
    Lineup lineup{readList(in, in.GetShort(), [placed](ReadBuffer& card) { return readHeroine(card, placed); })};
    // The pets follow the heroines in the buffer, and placed picks the matching format for both.
    for (BoardCard& pet : readList(in, in.GetShort(), placed ? BoardCard::readPet : readRestingPet))
        lineup.cards.push_back(std::move(pet));
    return lineup;
}

}  // namespace

TowerInfo readTowerInfo(ReadBuffer& in) {
    // Read ahead of the rest because a byte has to be skipped before the power. A negative floor
    // is raised to 0 below, which keeps the screen's storey index from going negative.
    std::vector<int> guardians = readList(in, in.GetShort(), readGuardian);
    in.Skip(1);
    return {.guardians = std::move(guardians),
            .guardianPower = in.GetInt(),
            .floor = std::max<int>(in.GetShort(), 0),
            .bestFloor = in.GetShort(),
            .fightsLeft = in.GetChar(),
            .cardIds = readList(in, in.GetChar(), &ReadBuffer::GetInt),
            .rewards = readRewards(in),
            .price = in.GetInt()};
}

TowerPurchase readTowerPurchase(ReadBuffer& in) { return {in.GetChar(), in.GetInt()}; }

TowerRanking readTowerRanking(ReadBuffer& in) { return {readList(in, in.GetChar(), readRank), in.GetChar()}; }

Lineup readTowerCards(ReadBuffer& in) { return readLineup(in, false); }

Lineup readTowerFormation(ReadBuffer& in) {
    in.Skip(2);
    return readLineup(in, true);
}
