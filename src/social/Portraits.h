#pragma once

#include "engine/widgets/ImageView.h"

// How the social screens show a player.
namespace portrait {

// The frame of her VIP level, which is hidden without one.
void showVipFrame(eng::ImageView& image, int vip);

}  // namespace portrait
