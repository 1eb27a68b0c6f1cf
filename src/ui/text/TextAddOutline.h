#pragma once

#include "engine/widgets/Text.h"

// Outlines a label. The label draws the outline itself, so it follows every later change of the text.
struct TextAddOutline {
    static void addOutline(eng::Text* text, eng::Color color, float width) { text->setOutline(color, width); }
};
