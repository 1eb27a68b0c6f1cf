#pragma once

#include <string>
#include <string_view>

#include "core/Error.h"
#include "image/Image.h"

namespace bake {

// Wraps drawing elements in an SVG document of that size in points.
std::string svgDocument(double width, double height, std::string_view body);

// Draws an SVG document whose width and height are points. Safe on any thread.
Image renderSvg(std::string_view svg, const Location& where, double pixelsPerPoint = PixelsPerPoint);

// The paths of an icon of the icon set, in a box of `IconBox` units, filled with whatever fill they inherit.
std::string iconPaths(const std::string& name, const Location& where);
// The same, or null for an unknown name.
const std::string* findIcon(const std::string& name);
constexpr double IconBox = 512;

}  // namespace bake
