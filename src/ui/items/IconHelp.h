#pragma once

#include "engine/widgets/ImageView.h"

enum class IconFrameType {
    Level = 0,       // frame and corner mark by rank (0 to 17), stars, and the value as a number
    Profession = 1,  // the same, with the value (1 to 5) as a profession's sign
    Soul = 2,        // the plain frame and the soul mark
    Bare = 3,
    Quality = 4,  // only a frame, by quality 1 to 5
};

// The overlay of an item's or a heroine's icon. Most screens use items::dress() or cast::dressHead().
struct IconHelp {
    static constexpr int OverlayTag = 99999;
    static constexpr int ValueTag = 555;

    // Replaces the icon's overlay and gives the new one: 100 points square, scaled to the icon. `badge`: 3 to 6 stars.
    static eng::Node& setIconFrame(eng::ImageView* icon, IconFrameType type, int value = 0, int quality = 0,
                                   int badge = 0);
    // The frame, 1 to 5, of a rank; 0 for one outside 0 to 17.
    static int qualityOfRank(int rank);
};
