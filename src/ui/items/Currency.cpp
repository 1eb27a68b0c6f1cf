/*
 * Maps a currency to its pictures, its words and the player's total, through one switch that all
 * the lookups share. A number outside the enum gets that switch's empty value, and items::money()
 * relies on the empty icon to recognise it.
 */
#include "ui/items/Currency.h"

#include "data/MajorInfo.h"
#include "data/Text.h"

namespace text_id {
enum { AboutPremium = 170, AboutCoins = 171 };
}

namespace {

// The arguments are evaluated before the choice, so name() looks up both language texts whatever
// the kind.
template <class T>
T pick(Currency kind, T premium, T coins, T third) {
    switch (kind) {
    case Currency::Premium: return premium;
    case Currency::Coins: return coins;
    case Currency::Third: return third;
    }
    // Reached by a number cast from a reply: an empty string for the texts, 0 for owned().
    return {};
}

}  // namespace

namespace currency {

// The explicit std::string matters: deduced from the literals, T would be a plain pointer, and the
// fallback a null one that no string may be built from.
std::string icon(Currency kind) { return pick<std::string>(kind, "ui_zjm123.png", "ui_zjm124.png", "ui_sc_115.png"); }

std::string largeIcon(Currency kind) { return pick<std::string>(kind, "ui_rw17.png", "ui_rw19.png", "kit_honour.png"); }

// The language file has no texts for the third currency.
std::string name(Currency kind) {
    return pick<std::string>(kind, lang::text(text_id::Premium), lang::text(text_id::Coins), "Honour");
}

std::string description(Currency kind) {
    return pick<std::string>(kind, lang::text(text_id::AboutPremium), lang::text(text_id::AboutCoins),
                             "Won from rivals, and spent in the Honour shop.");
}

std::string text(Currency kind, int amount) { return fmt::format("{} {}", amount, name(kind)); }

int owned(Currency kind) {
    const MajorInfo& player = *MajorInfo::getInstance();
    return pick(kind, player.premium, player.coins, player.third);
}

}  // namespace currency
