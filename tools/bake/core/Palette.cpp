/*
 * Gathers named colours into one map and resolves a name or a literal colour to "#rrggbb". The
 * constructor resolves through the same map while filling it.
 */
#include "core/Palette.h"

#include "core/Table.h"

namespace bake {

Palette::Palette(const Sources& sources) {
    for (const auto& file : sources.named("palette.csv")) {
        for (const Row& row : Table::read(file)) {
            // A colour may therefore be given by the name of an earlier one, but not of a later
            // one.
            if (!_colours.emplace(row.text("name"), hex(row.text("colour"), row.where())).second) {
                throw Error(row.where(), "the colour \"{}\" has been named before", row["name"]);
            }
        }
    }
}

std::string Palette::hex(const std::string& colour, const Location& where) const {
    // Names come first, so one that looks like "#rrggbb" wins over the literal.
    if (const auto named = _colours.find(colour); named != _colours.end()) return named->second;
    if (colour.size() == 7 && colour[0] == '#' &&
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos) {
        return colour;
    }
    throw Error(where, "\"{}\" is neither in the palette nor #rrggbb", colour);
}

}  // namespace bake
