/*
 * Puts a picture on the screen and hangs a label on it for as long as a touch that began on it
 * lasts.
 */
#include "ui/widgets/MsgIcon.h"

#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

MsgIcon::MsgIcon(const std::string& picture, std::string words) {
    eng::ImageView* icon = addChild(eng::ImageView::create(picture));
    const auto show = [icon, words = std::move(words)](const eng::Touch& touch) {
        if (!icon->hitTest(touch.location)) return false;
        eng::log("display word!!");
        eng::Text* label = icon->addChild(eng::Text::create(words), 0, WordsTag);
        // The label's bottom middle stands on the middle of the picture's top edge.
        label->setAnchor(eng::anchor::Bottom);
        label->setPosition({icon->width() / 2, icon->height()});
        return true;
    };
    // The tag finds the label again, so neither closure has to keep it.
    const auto hide = [icon](const eng::Touch&) { icon->removeChildByTag(WordsTag); };
    addTouchListener({.began = show, .ended = hide, .cancelled = hide});
}
