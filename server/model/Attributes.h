#pragma once

#include <array>

#include "base/Saturating.h"
#include "server/core/Archive.h"

namespace server {

// The rows of the atts sheet. The last four are ratings, in tenths of a percent.
enum Attribute : int { Health = 1, Attack, Defence, Resistance, Speed, Critical, Dodge, Accuracy, Parry };

// A fighter's strength: `attributes[Attack]`.
struct Attributes {
    std::array<int, Parry> values{};

    int& operator[](Attribute type) { return values[type - 1]; }
    int operator[](Attribute type) const { return values[type - 1]; }

    // For a type that comes from a sheet; an unknown one adds nothing. Sums stop at the ends of an int.
    void add(int type, int64_t value) {
        if (type >= Health && type <= Parry) values[type - 1] = saturatingAdd(values[type - 1], value);
    }

    int fightValue() const {
        const Attributes& a = *this;
        int64_t sum = a[Health] / 5 + int64_t{a[Attack]} * 2;
        for (const Attribute type : {Defence, Resistance, Speed, Critical, Dodge, Accuracy, Parry}) sum += a[type];
        return saturatingAdd(0, sum);
    }

    void fields(Archive& a) { a(values); }
};

}  // namespace server
