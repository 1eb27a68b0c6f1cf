#pragma once

#include <functional>
#include <optional>

#include "core/Palette.h"
#include "layouts/Document.h"

namespace bake {

// Checks a widget's properties and turns what is short to write (names, sums, percentages) into plain values.
struct PropertyResolver {
    const Palette& palette;
    // Makes sure that the package has the picture.
    std::function<void(const Value& name)> requirePicture;

    // `parentSize` is null where the parent has no written size.
    Value resolve(const Value& property, const Value* parentSize) const;
};

// A number, or a text like "50%-2*12". Percentages are of `whole`.
double evaluate(const Value& value, std::optional<double> whole = {});

}  // namespace bake
