/*
 * Names the shared colours as compile-time constants, written as red, green and blue bytes:
 * 0x100c24 is red 16, green 12 and blue 36.
 */
#pragma once

#include "engine/base/Geometry.h"

// The colours of assets/ui/palette.csv that code needs.
namespace palette {

inline constexpr eng::Color Night = eng::Color::rgb(0x100c24);
inline constexpr eng::Color Panel = eng::Color::rgb(0x2f2659);
inline constexpr eng::Color Edge = eng::Color::rgb(0xc99a4a);
inline constexpr eng::Color Gold = eng::Color::rgb(0xf2c462);
inline constexpr eng::Color Text = eng::Color::rgb(0xf6efe0);
inline constexpr eng::Color Muted = eng::Color::rgb(0xb9aee0);
inline constexpr eng::Color Good = eng::Color::rgb(0x58d0a0);
inline constexpr eng::Color Alert = eng::Color::rgb(0xf0484f);
inline constexpr eng::Color Cocoa = eng::Color::rgb(0x3d2408);

// The five qualities, lowest first.
inline constexpr eng::Color Grey = eng::Color::rgb(0xaeb4c2);
// cast::rankColor() uses Green to Orange for qualities 2 to 5, but Text instead of Grey for the
// lowest.
inline constexpr eng::Color Green = eng::Color::rgb(0x58c878);
inline constexpr eng::Color Blue = eng::Color::rgb(0x58a0f0);
inline constexpr eng::Color Purple = eng::Color::rgb(0xb070f0);
inline constexpr eng::Color Orange = eng::Color::rgb(0xf7a038);

}  // namespace palette
