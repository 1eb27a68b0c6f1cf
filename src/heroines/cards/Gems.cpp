/*
 * Turns gem replies into weapon slots and a sorted stock of loose gems. One fixed order of types
 * ties a slot's index to its gem type, so lookups work in both directions and the entries of a
 * reply can come in any order. GemCase passes its changes through fill, which restores its rules,
 * while choose and shown narrow the view without touching the stock.
 */
#include "heroines/cards/Gems.h"

#include <algorithm>

#include "base/Saturating.h"
#include "data/sheets/ItemRows.h"

namespace {

// In the order in which they open.
constexpr std::array SlotTypes{enum_gem_type::Speed, enum_gem_type::Defence, enum_gem_type::Health,
                               enum_gem_type::Resistance, enum_gem_type::Attack};
// Both step tables have to stay ascending, because the binary searches below need sorted input.
constexpr std::array SlotLevels{30, 60};
constexpr std::array SlotRanks{3, 7, 11};

// Counts the steps at or below the value. With steps of 30 and 60, a level of 29 gives 0, 30 gives
// 1 and 60 gives 2.
template <size_t N>
int reached(const std::array<int, N>& steps, int value) {
    return static_cast<int>(std::ranges::upper_bound(steps, value) - steps.begin());
}

// Braces evaluate from left to right, so the fields leave the buffer in the order written here.
info_gem_slot readSlot(ReadBuffer& body) { return {enum_gem_type(body.GetChar()), body.GetInt(), body.GetInt()}; }

info_gem_inlist readStack(ReadBuffer& body) { return {body.GetInt(), body.GetInt(), body.GetChar()}; }

}  // namespace

enum_gem_type gemTypeOfSlot(int index) {
    return index >= 0 && index < std::ssize(SlotTypes) ? SlotTypes[index] : enum_gem_type::None;
}

info_gem_slot* gemSlotOfType(GemSlots& slots, enum_gem_type type) {
    const auto found = std::ranges::find(SlotTypes, type);
    return found == SlotTypes.end() ? nullptr : &slots[found - SlotTypes.begin()];
}

bool levelOpensGemSlot(int weaponLevel) { return std::ranges::binary_search(SlotLevels, weaponLevel); }

bool rankOpensGemSlot(int weaponRank) { return std::ranges::binary_search(SlotRanks, weaponRank); }

int gemSlotsByLevel(int weaponLevel) { return reached(SlotLevels, weaponLevel); }

int gemSlotsByRank(int weaponRank) { return reached(std::array{2, 6, 10}, weaponRank); }

GemSlots readGemSlots(ReadBuffer& body) {
    GemSlots slots;
    for (const info_gem_slot& read : readList(body, body.GetChar(), readSlot)) {
        // An entry whose type has no slot, None included, is read but dropped. A slot without an
        // entry stays locked.
        if (info_gem_slot* slot = gemSlotOfType(slots, read.type)) *slot = read;
    }
    return slots;
}

std::vector<info_gem_inlist> readGems(ReadBuffer& body) { return readList(body, body.GetShort(), readStack); }

void GemCase::fill(std::vector<info_gem_inlist> gems) {
    _gems = std::move(gems);
    std::erase_if(_gems, [](const info_gem_inlist& stack) { return stack.count <= 0; });
    std::ranges::sort(_gems, {}, [](const info_gem_inlist& stack) { return static_cast<unsigned>(stack.gemId); });
}

void GemCase::add(int gemId, int count) {
    if (const auto stack = std::ranges::find(_gems, gemId, &info_gem_inlist::gemId); stack != _gems.end())
        stack->count = saturatingAdd(stack->count, count);
    else
        _gems.push_back({gemId, count});
    // A negative count can bring a stack to 0 or below, and fill then drops it. It also moves a
    // new id to its sorted place.
    fill(std::move(_gems));
}

bool GemCase::choose(enum_gem_type type) {
    if (ofType(type).empty()) return false;
    _chosen = type;
    return true;
}

std::vector<info_gem_inlist> GemCase::ofType(enum_gem_type type) const {
    auto gems = _gems;
    if (type != enum_gem_type::None)
        std::erase_if(gems, [=](const info_gem_inlist& stack) { return enum_gem_type(gemType(stack.gemId)) != type; });
    return gems;
}
