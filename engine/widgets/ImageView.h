#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Widget.h"

namespace eng {

// A picture as a widget. It has its picture's size until it is given one; then a picture with a slice is stretched
// over it, and any other is fitted into it, keeping its shape.
class ImageView : public Widget {
public:
    static Ref<ImageView> create(const std::string& picture = {});

    // A frame or a file; an empty name shows nothing.
    void setPicture(const std::string& name) { setPicture(pictures::get(name)); }
    void setPicture(Picture picture);
    const Picture& picture() const { return _image.picture; }
    void setSize(Size size) override;
    // Fills the size whatever the picture's shape.
    void setStretches(bool stretches) { _stretches = stretches; }
    void setFlippedX(bool flipped) { _image.flipX = flipped; }
    void setFlippedY(bool flipped) { _image.flipY = flipped; }
    void setBlend(Blend blend) { _image.blend = blend; }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new ImageView(*this); }
    void draw(const DrawContext& context) override { drawAs(context, _image.picture); }
    // Draws another picture the way this view draws its own.
    void drawAs(const DrawContext& context, const Picture& picture);
    const Image& image() const { return _image; }

private:
    Image _image;
    bool _hasOwnSize = false;
    bool _stretches = false;
};

}  // namespace eng
