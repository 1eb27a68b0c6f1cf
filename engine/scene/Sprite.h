#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace eng {

// A picture, anchored at its middle. setSize() stretches it, as a nine-slice if the picture has a slice.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    // A frame or a file. A missing one gives a sprite that shows nothing.
    static Ref<Sprite> create(const std::string& name) { return make<Sprite>(pictures::get(name)); }

    const Picture& picture() const { return _image.picture; }
    // Takes the picture's size.
    void setPicture(Picture picture);
    void setPicture(const std::string& name) { setPicture(pictures::get(name)); }
    // Shows this rectangle of the texture, in points from its top left; it may pass the edges of a repeating one.
    void setTextureRect(const Rect& rect);
    // The corners that keep their size when the sprite is stretched.
    void setSlice(Vec2 slice) { _image.picture.slice = slice; }

    void setFlippedX(bool flipped) { _image.flipX = flipped; }
    void setFlippedY(bool flipped) { _image.flipY = flipped; }
    bool isFlippedX() const { return _image.flipX; }
    void setBlend(Blend blend) { _image.blend = blend; }
    // Takes the alpha from a second texture, through the two-texture program.
    void setAlphaTexture(Ref<Texture> texture);
    Texture* alphaTexture() const { return _image.alphaTexture; }

    void describe(NodeInfo& info) const override;

protected:
    void draw(const DrawContext& context) override;

private:
    Image _image;
};

}  // namespace eng
