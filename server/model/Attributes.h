#pragma once

#include <array>

#include "server/core/Archive.h"

namespace server {

// The rows of the atts sheet. The last four are ratings, in tenths of a percent.
enum Attribute { Health = 1, Attack, Defence, Resistance, Speed, Critical, Dodge, Accuracy, Parry };

// A fighter's strength: `attributes[Attack]`.
struct Attributes {
    std::array<int, Parry> values{};

    int& operator[](Attribute type) { return values[type - 1]; }
    int operator[](Attribute type) const { return values[type - 1]; }

    // For a type that comes from a sheet; an unknown one adds nothing.
    void add(int type, int value) {
        if (type >= Health && type <= Parry) values[type - 1] += value;
    }

    int fightValue() const {
        const Attributes& a = *this;
        return a[Health] / 5 + a[Attack] * 2 + a[Defence] + a[Resistance] + a[Speed] + a[Critical] + a[Dodge] +
               a[Accuracy] + a[Parry];
    }

    void fields(Archive& a) { a(values); }
};

}  // namespace server
