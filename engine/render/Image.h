#pragma once

#include "engine/render/Renderer.h"

namespace eng {

// A picture and the way it fills a rectangle. Sprites and widgets draw through it.
struct Image {
    Picture picture;
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
    Ref<Texture> alphaTexture;

    // A picture with a slice keeps its corners and stretches between them; any other is stretched whole.
    // Only the part within `crop` is drawn.
    void draw(const DrawContext& context, const Rect& rect, const std::optional<Rect>& crop = {}) const;
};

}  // namespace eng
