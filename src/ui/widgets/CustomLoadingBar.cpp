#include "ui/widgets/CustomLoadingBar.h"

CustomLoadingBar::CustomLoadingBar(eng::Picture picture) : _fill{.picture = std::move(picture)} {
    setAnchor(eng::anchor::Middle);
    setSize(_fill.picture.size());
}

void CustomLoadingBar::draw(const eng::DrawContext& context) {
    const float shown = width() * static_cast<float>(_percent) / 100;
    _fill.draw(context, contentRect(), eng::Rect{_fill.flipX ? width() - shown : 0, 0, shown, height()});
}
