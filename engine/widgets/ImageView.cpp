/*
 * Shows one picture as a widget, and draws substitutes for it, such as a pressed button's, with
 * the same fitting, flips and blend.
 */
#include "engine/widgets/ImageView.h"

namespace eng {

Ref<ImageView> ImageView::create(const std::string& picture) {
    const Ref<ImageView> view = make<ImageView>();
    view->setPicture(picture);
    return view;
}

void ImageView::setPicture(Picture picture) {
    _image.picture = std::move(picture);
    // Goes past the override below, which would mark the size as given and stop later pictures
    // from setting it.
    if (!_hasOwnSize && _image.picture) Widget::setSize(_image.picture.size());
}

void ImageView::setSize(Size size) {
    _hasOwnSize = true;
    Widget::setSize(size);
}

void ImageView::describe(NodeInfo& info) const {
    Widget::describe(info);
    info.image = _image.picture.name;
}

void ImageView::drawAs(const DrawContext& context, const Picture& picture) {
    if (!picture) return;
    Rect rect = contentRect();
    if (!_stretches && picture.slice == Vec2(0)) {
        // A picture of 100 by 50 in a view of 200 by 200 has room for 2 and 4 times its size; the
        // smaller wins, so it is drawn at 200 by 100.
        const Vec2 room = size().vec() / picture.size().vec();
        rect = Rect::around(rect.centre(), picture.size() * std::min(room.x, room.y));
    }
    if (&picture == &_image.picture) return _image.draw(context, rect);
    Image other = _image;
    other.picture = picture;
    other.draw(context, rect);
}

}  // namespace eng
