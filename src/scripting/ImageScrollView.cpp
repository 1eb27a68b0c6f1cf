/*
 * Builds a vertical list of pages and moves it with two timers that start together. The first
 * locks touch and scrolls to the end, the second unlocks it and shows the button, which was made
 * hidden on the last page. A tap on that button runs the caller's callback, or removes the strip
 * if there is none.
 */
#include "scripting/ImageScrollView.h"

#include "data/MajorInfo.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/effects/effectsMgr.h"

using namespace eng;

namespace {

constexpr const char* SignedPage = "cartoon/09.jpg";
constexpr std::array<Vec2, 2> Signatures{{{790, 170}, {790, 475}}};
constexpr float ScrollDelay = 1;
constexpr float SecondsPerPoint = 0.002f;

}  // namespace

bool ImageScrollView::init() {
    _list = addChild(ListView::create(windowSize()));
    return BaseLayer::init();
}

void ImageScrollView::setScrollDatas(const std::vector<std::string>& images, std::function<void()> onEnd, bool last) {
    // The button needs a page to sit on, so an empty list sets up neither button nor timers, and
    // onEnd does not run.
    if (images.empty()) return;
    float length = 0;
    Panel* page = nullptr;
    for (const std::string& image : images) {
        page = &addPage(image);
        length += page->height();
    }
    Widget& button = addEndButton(*page, last);
    button.onTap([this, onEnd = std::move(onEnd)](Widget&) { onEnd ? onEnd() : removeFromParent(); });

    // The time follows the height of all pages together, which keeps the speed even: 2000 points
    // take 4 seconds.
    const float seconds = length * SecondsPerPoint;
    after(ScrollDelay, [this, seconds] {
        _list->setTouchEnabled(false);
        _list->scrollToPercent(100, seconds);
    });
    // Counted from the same moment as the timer above, so the delay is added in: a scroll of 4
    // seconds brings the button after 5.
    after(ScrollDelay + seconds, [this, &button] {
        _list->setTouchEnabled(true);
        button.setVisible(true);
    });
}

Panel& ImageScrollView::addPage(const std::string& image) {
    const auto picture = ImageView::create(image);
    picture->setAnchor(anchor::BottomLeft);
    // A missing picture leaves a blank page, which still has room for the button.
    Panel& page = *_list->pushItem(Panel::create({_list->width(), picture->picture() ? picture->height() : height()}));
    page.addChild(picture);
    // Only this page is signed, with the player's name at both points; the path must match the
    // constant exactly.
    if (image != SignedPage) return page;

    for (const Vec2 point : Signatures) {
        Text* name = page.addChild(Text::create(MajorInfo::getInstance()->name, 25));
        name->setFontName("DroidSansFallback");
        name->setColor(Color::Black);
        name->setPosition(point);
    }
    return page;
}

Widget& ImageScrollView::addEndButton(Panel& page, bool last) {
    Button& button = *page.addChild(Button::create("cartoon/ui_CG_11.png"), {}, EndButtonTag);
    const Vec2 half = button.size().centre();
    button.setPosition({page.width() - half.x, half.y});
    button.setVisible(false);
    if (last) return button;

    // The button's own picture is made invisible, and opacity is not passed down, so the arrow
    // added to it still shows.
    button.setCascadesOpacity(false);
    button.setOpacity(0);
    effectsMgr::addArmature(&button, "common/nextfightbutton/nextfightbutton.ExportJson", "nextfightbutton",
                            half + Vec2(60, 0))
        ->setSpeed(0.1f);
    return button;
}
