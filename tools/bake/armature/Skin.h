#pragma once

#include <string>
#include <string_view>

#include "core/Table.h"

namespace bake {

// Replaces each "${column}" by that cell of the skin's row.
std::string fillIn(std::string_view text, const Row& skin);

// The same for SVG text, where "${@column}" is the paths of the icon that the cell names.
std::string fillInSvg(std::string_view svg, const Row& skin);

// CSS for each cell that holds a colour. Column "hair" gives the classes hair, hair2 (darker) and hair3 (lighter),
// which fill, and hair-line, hair2-line and hair3-line, which stroke.
std::string colourClasses(const Row& skin);

// Red, green and blue of "#rrggbb", each 0 to 1.
struct Tint {
    double red = 1, green = 1, blue = 1;

    static Tint parse(std::string_view text, const Location& where);
};

}  // namespace bake
