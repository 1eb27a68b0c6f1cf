#pragma once

#include "engine/widgets/ImageView.h"

// How the social screens show a player.
namespace portrait {

// The head icon of her avatar card; an empty slot for a card without a row.
void showHead(eng::ImageView& image, int cardId);
// The frame of her VIP level, which is hidden without one.
void showVipFrame(eng::ImageView& image, int vip);

}  // namespace portrait
