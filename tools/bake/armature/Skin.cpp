/*
 * Puts the cells of a skin's row into plain text, SVG and CSS. The two fill-in functions share one
 * replacing loop and differ in the lookup they hand it, while the CSS is built from the cells that
 * begin with "#", in shades mixed from the parsed colour.
 */
#include "armature/Skin.h"

#include <charconv>
#include <cmath>

#include "core/Text.h"
#include "image/Svg.h"

namespace bake {
namespace {

// Goes through the text once and does not search what it has put in, so a "${" that comes from a
// cell stays as it is.
template <class Lookup>
std::string replaceVariables(std::string_view text, const Lookup& valueOf) {
    std::string result;
    for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
        const auto close = text.find('}', open);
        // An opening without its "}" is kept literally, with all that follows.
        if (close == text.npos) break;
        result += text.substr(0, open);
        result += valueOf(text.substr(open + 2, close - open - 2));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// A share of 0 gives the first colour and 1 the second. White mixed with Night by 0.36 gives
// #b3a9b9.
std::string mixed(Tint from, Tint to, double share) {
    const auto byte = [share](double a, double b) { return std::lround(std::lerp(a, b, share) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(from.red, to.red), byte(from.green, to.green),
                       byte(from.blue, to.blue));
}

std::string classesOf(const std::string& name, const std::string& colour) {
    return fmt::format(".{0}{{fill:{1};stop-color:{1}}}.{0}-line{{stroke:{1}}}", name, colour);
}

}  // namespace

Tint Tint::parse(std::string_view text, const Location& where) {
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // The size is tested first, so that text[0] exists; the parser must then reach the end, which
    // rules out a text such as "#12345g".
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        throw Error(where, "\"{}\" is not a colour like #f2c462", text);
    }
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

std::string fillIn(std::string_view text, const Row& skin) {
    return replaceVariables(text, [&](std::string_view column) { return skin.text(column); });
}

std::string fillInSvg(std::string_view svg, const Row& skin) {
    return replaceVariables(svg, [&](std::string_view column) {
        // Icon paths go in as markup, other cells as escaped text.
        return column.starts_with('@') ? iconPaths(skin.text(column.substr(1)), skin.where())
                                       : escapeXml(skin.text(column));
    });
}

std::string colourClasses(const Row& skin) {
    constexpr Tint Night{0.17, 0.06, 0.24}, Light{1, 1, 1};
    constexpr double Darkening = 0.36, Lightening = 0.42;
    std::string css;
    for (const auto& column : skin.columns()) {
        const auto& cell = skin[column];
        // Other cells are passed over, but one that begins with "#" and is no full colour stops
        // the bake of this skin with an error.
        if (!cell.starts_with('#')) continue;
        const auto tint = Tint::parse(cell, skin.where());
        css += classesOf(column, cell) + classesOf(column + "2", mixed(tint, Night, Darkening)) +
               classesOf(column + "3", mixed(tint, Light, Lightening));
    }
    return css;
}

}  // namespace bake
