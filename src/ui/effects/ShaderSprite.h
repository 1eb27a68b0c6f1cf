#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Sprite.h"

// A sprite drawn with a fragment shader from a file.
class ShaderSprite : public eng::Sprite {
public:
    ShaderSprite(const std::string& picture, const std::string& fragmentFile);

private:
    eng::Subscription _foreground;
};

// A sprite without its colours.
class GreyScaleSprite : public ShaderSprite {
public:
    explicit GreyScaleSprite(const std::string& picture) : ShaderSprite(picture, "example_greyScale.fsh") {}
    static eng::Ref<GreyScaleSprite> create(const std::string& picture) { return eng::make<GreyScaleSprite>(picture); }
};
