/*
 * Counts souls and finds one with enough copies for a fusion. _entries is the list itself, while
 * _byStar holds copies of its entries grouped by star, so replace, JoinSoulPack and take finish a
 * change by regrouping.
 */
#include "heroines/fusion/SoulBag.h"

#include <algorithm>

#include "base/Saturating.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/ItemRows.h"

std::optional<int> SoulBag::starOf(int soulId) {
    const dic_data_soldier* card = isSoulId(soulId) ? ConstantsLoader::soldierConf(soulId - SoulIdOffset) : nullptr;
    return card ? std::optional(card->quality) : std::nullopt;
}

void SoulBag::replace(std::vector<Entry> entries) {
    _entries = std::move(entries);
    AddAndSub345StarList();
}

void SoulBag::JoinSoulPack(int soulId, int count) {
    if (soulId == SoulIdOffset) return;
    if (std::ranges::find(_entries, soulId, &Entry::id) == _entries.end()) _entries.push_back({soulId, 0});
    for (Entry& entry : _entries) {
        if (entry.id == soulId) entry.count = saturatingAdd(entry.count, count);
    }
    AddAndSub345StarList();
}

void SoulBag::take(int soulId) {
    const auto entry = std::ranges::find(_entries, soulId, &Entry::id);
    if (entry == _entries.end()) return;
    // 8 copies leave 2; exactly 6 leave none and the entry goes. Callers must check beforehand
    // that there are six.
    entry->count = saturatingSubtract(entry->count, SoulsPerFusion);
    if (entry->count <= 0) _entries.erase(entry);
    AddAndSub345StarList();
}

std::optional<int> SoulBag::Chose345Star(int star) {
    const std::vector<Entry>& list = _byStar[star];
    size_t& cursor = _cursors[star];
    const auto searchFrom = [&](size_t start) {
        // Cursors outlive a regrouping, so one may point past the end of a list that has become
        // shorter; min keeps the start in range.
        return std::find_if(list.begin() + std::min(start, list.size()), list.end(),
                            [](const Entry& entry) { return entry.count >= SoulsPerFusion; });
    };
    auto found = searchFrom(cursor);
    // Starts again from the front, to reach entries before the cursor.
    if (found == list.end()) found = searchFrom(cursor = 0);
    if (found == list.end()) return {};
    // A hit proves that the list is not empty, so this never divides by zero. If three entries all
    // have six copies, calls return the first, second, third, then the first again.
    cursor = (cursor + 1) % list.size();
    return found->id;
}

void SoulBag::AddAndSub345StarList() {
    _byStar.clear();
    for (const Entry& entry : _entries) {
        const std::optional<int> star = starOf(entry.id);
        if (!star) return;
        _byStar[*star].push_back(entry);
    }
}
