#include "engine/widgets/LoadingBar.h"

namespace eng {

void LoadingBar::draw(const DrawContext& context) {
    _track.draw(context, contentRect());
    Rect filled = contentRect();
    filled.width *= _percent / 100;
    if (_fromRight) filled.x = width() - filled.width;
    // A sliced picture keeps both its round ends while there is room for them.
    const bool keepsEnds = picture().slice.x > 0 && filled.width >= height();
    image().draw(context, keepsEnds ? filled : contentRect(), filled);
}

}  // namespace eng
