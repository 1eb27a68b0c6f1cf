#pragma once

#include <array>
#include <vector>

#include "base/ReadBuffer.h"

// The attribute that a gem raises. Weapons have slots for the first five.
enum class enum_gem_type { None, Health, Attack, Defence, Resistance, Speed, Critical, Dodge, Accuracy, Parry };

// One socket of a weapon.
struct info_gem_slot {
    enum_gem_type type = enum_gem_type::None;  // None: locked
    int gemId = 0;                             // 0: empty
    int value = 0;
};

// A stack of the player's gems.
struct info_gem_inlist {
    int gemId = 0;
    int count = 0;
    int value = 0;
};

using GemSlots = std::array<info_gem_slot, 5>;

// None for an index outside the slots.
enum_gem_type gemTypeOfSlot(int index);
// Null for a type that no slot takes.
info_gem_slot* gemSlotOfType(GemSlots& slots, enum_gem_type type);

// Whether a weapon that has just reached this level or rank has a new slot.
bool levelOpensGemSlot(int weaponLevel);
bool rankOpensGemSlot(int weaponRank);
int gemSlotsByLevel(int weaponLevel);
int gemSlotsByRank(int weaponRank);

GemSlots readGemSlots(ReadBuffer& body);
std::vector<info_gem_inlist> readGems(ReadBuffer& body);

// The player's loose gems, in id order, and the type that the list is narrowed to.
class GemCase {
public:
    void fill(std::vector<info_gem_inlist> gems);
    void add(int gemId, int count);
    bool empty() const { return _gems.empty(); }

    // False, with the choice as it was, when there is no gem of that type.
    bool choose(enum_gem_type type);
    void chooseAll() { _chosen = enum_gem_type::None; }
    std::vector<info_gem_inlist> shown() const { return ofType(_chosen); }

private:
    std::vector<info_gem_inlist> ofType(enum_gem_type type) const;

    std::vector<info_gem_inlist> _gems;
    enum_gem_type _chosen = enum_gem_type::None;
};
