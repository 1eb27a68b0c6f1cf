/*
 * Reads the reply to using an item, words it for the player and books it. readItemUse fills either
 * the contents or the single effect; summaryOf and receive then handle both without asking which
 * it was, because the unused half is empty or None.
 */
#include "items/BagProtocol.h"

#include <fmt/format.h>

#include <map>

#include "base/Saturating.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/servicePack.h"
#include "ui/items/Items.h"

namespace text_id {
enum { Received = 103, Times = 107 };
}

namespace {

struct Amount {
    int name;
    int PlayerState::*total;
};

// Each entry ties a word to the field it counts, so the message and the booking agree. Coins is 1
// as an effect but 4 as a pack entry, hence two tables.
const std::map<int, Amount> AmountOfEffect = {
    {ItemUse::Coins, {text_id::Coins, &PlayerState::coins}},
    {ItemUse::Stamina, {text_id::Stamina, &PlayerState::stamina}},
    {ItemUse::Energy, {text_id::Energy, &PlayerState::energy}},
    {ItemUse::Experience, {text_id::Experience, &PlayerState::exp}},
};

const std::map<int, Amount> AmountOfEntry = {
    {PackEntry::Coins, {text_id::Coins, &PlayerState::coins}},
    {PackEntry::Premium, {text_id::Premium, &PlayerState::premium}},
};

PackEntry readPackEntry(ReadBuffer& in) {
    // Braced initialisers are evaluated left to right, which fixes the reading order as type, id,
    // count.
    PackEntry entry{in.GetChar(), {.id = in.GetInt(), .count = in.GetInt()}};
    // Only bag entries carry the four fields below. Reading them for coins would eat into the next
    // entry.
    if (!entry.goesInBag()) return entry;
    entry.item.useKind = in.GetChar();
    entry.item.type = static_cast<enum_quorvel_goods>(in.GetChar());
    entry.item.flag = in.GetBool();
    entry.item.value = in.GetInt();
    return entry;
}

std::string wordsFor(const Amount& kind, int amount) { return fmt::format("{} {}", amount, lang::text(kind.name)); }

std::string wordsFor(const PackEntry& entry) {
    if (AmountOfEntry.contains(entry.type)) return wordsFor(AmountOfEntry.at(entry.type), entry.item.count);
    const Item item = entry.type == PackEntry::Card ? items::card(entry.item.id) : items::byId(entry.item.id);
    return item ? fmt::format("{}{}{}", entry.item.count, lang::text(text_id::Times), item.name) : "";
}

void add(const std::map<int, Amount>& kinds, int kind, int amount) {
    // Kinds without a running total, such as None or Weapon, change nothing.
    if (!kinds.contains(kind)) return;
    int& total = MajorInfo::getInstance()->*kinds.at(kind).total;
    // Saturates rather than wrapping round on a huge amount.
    total = saturatingAdd(total, amount);
    serviceMajor::getInstance()->setMajor();
}

}  // namespace

ItemUse readItemUse(ReadBuffer& body) {
    ItemUse use{body.GetInt()};
    if (body.GetBool()) {
        use.contents = readList(body, body.GetChar(), readPackEntry);
    } else {
        use.effect = body.GetChar();
        use.amount = body.GetInt();
    }
    return use;
}

std::string summaryOf(const ItemUse& use) {
    std::vector<std::string> parts;
    if (AmountOfEffect.contains(use.effect)) parts.push_back(wordsFor(AmountOfEffect.at(use.effect), use.amount));
    for (const PackEntry& entry : use.contents) parts.push_back(wordsFor(entry));
    // Unknown items gave empty words; removing them before the join avoids stray commas.
    std::erase(parts, "");
    return fmt::format("{}{}", lang::text(text_id::Received), fmt::join(parts, ", "));
}

void receive(const ItemUse& use) {
    add(AmountOfEffect, use.effect, use.amount);
    for (const PackEntry& entry : use.contents) {
        // Weapons and goods take this line only, coins and premium the next one only.
        if (entry.goesInBag()) servicePack::getInstance()->addGoods(entry.item, entry.item.count);
        add(AmountOfEntry, entry.type, entry.item.count);
    }
}
