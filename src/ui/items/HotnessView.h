#pragma once

#include "engine/widgets/ImageView.h"

enum class hot_type { Goods = 0, Soul = 1, Weapon = 2 };

// The tooltip that shows while a finger rests on an icon. A list under the icon still scrolls.
struct HotnessView {
    static constexpr int TooltipTag = 2000201;
    // Where the last touch on an icon with a tooltip began.
    static inline eng::Vec2 m_BeginPoint{0, 0};

    // Replaces the icon's tooltip; an empty text leaves it none. `inset` is taken off the icon's size to place it.
    static void addHot(eng::ImageView* icon, const std::string& text, eng::Size inset = {});
    // With the item's description.
    static void addHot(eng::ImageView* icon, hot_type type, int id);
};
