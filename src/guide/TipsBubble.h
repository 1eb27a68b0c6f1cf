#pragma once

#include "engine/widgets/Widget.h"
#include "guide/GuideRules.h"

// A tutorial step's words beside its hole, with an arrow that points at it. `side` is one of the first four types.
eng::Ref<eng::Widget> createTipsBubble(const std::string& text, const GuideSpot& spot, TipsType side);
