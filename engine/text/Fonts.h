#pragma once

#include "engine/render/Picture.h"

// The glyphs of Lato and, behind it, WenQuanYi Micro Hei. A character that neither has shows a replacement mark.
namespace eng::fonts {

// In ems.
inline constexpr float LineHeight = 1.2f;
inline constexpr float Ascent = 0.96f;

// How far the pen moves, in ems; the same at every window size, so that lines always break alike.
float advance(char32_t character, bool bold);

struct Glyph {
    Picture picture;  // white, in the atlas; none for a blank
    Rect box;         // in pixels from the pen
};

// The character at `pixelSize` pixels to the em, grown on all sides by `outline` pixels.
const Glyph& glyph(char32_t character, bool bold, float pixelSize, float outline);

// Empties the atlas when the window's scale is not the one that it was filled for.
void useScale(float pixelScale);

}  // namespace eng::fonts
