/*
 * Shows one picture, or a part of it, and sets the node's size to match whenever that changes, so
 * anchor, bounds and touches follow.
 */
#include "engine/scene/Sprite.h"

namespace eng {

Sprite::Sprite(Picture picture) {
    setAnchor(anchor::Middle);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    _image.picture = std::move(picture);
    setSize(_image.picture.size());
}

void Sprite::setTextureRect(const Rect& rect) {
    // The rectangle comes in points, while the picture's is in pixels.
    _image.picture.pixels = Rect::at(rect.origin() * PixelsPerPoint, rect.size() * PixelsPerPoint);
    setSize(rect.size());
}

void Sprite::setAlphaTexture(Ref<Texture> texture) {
    // Chosen before the move below empties `texture`; null returns to the standard program.
    setProgram(texture ? programs::get(programs::TwoTexture) : nullptr);
    _image.alphaTexture = std::move(texture);
}

void Sprite::describe(NodeInfo& info) const {
    Node::describe(info);
    info.image = _image.picture.name;
}

void Sprite::draw(const DrawContext& context) { _image.draw(context, contentRect()); }

}  // namespace eng
