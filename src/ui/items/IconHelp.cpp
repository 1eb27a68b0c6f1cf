/*
 * Builds the overlay of an icon from layered pictures: plate, frame, corner mark, stars and value.
 * A rank is split into a frame and a corner mark, and numbers outside a picture table simply add
 * nothing. The overlay is drawn in a fixed square of 100 points and scaled as a whole, so
 * positions here do not depend on the icon's size.
 */
#include "ui/items/IconHelp.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"

namespace {

namespace anchor = eng::anchor;

constexpr int OverlayZOrder = 10;
constexpr int AboveFrame = 1;
constexpr eng::Size OverlaySize{100, 100};
constexpr eng::Vec2 PlateCentre{19, 85};

// After the two plain ranks, each frame lasts four: one without a corner mark and three with.
constexpr int FirstColouredRank = 2;
// Rank 9 shows both halves of the split: (9 - 2) / 4 = 1 gives frame 2 + 1 = 3, and (9 - 2) % 4 =
// 3 gives the third corner mark.
constexpr int RanksPerFrame = 4;
constexpr int HighestRank = 17;
constexpr int FewestStars = 3;

constexpr std::array Frames{"icon_kuang_as.png", "icon_kuang_i.png", "icon_kuang_j.png", "icon_kuang_l.png",
                            "icon_kuang_m.png"};
constexpr std::array CornerMarks{"icon_kuang_c.png", "icon_kuang_b.png", "icon_kuang_d.png"};
constexpr std::array Badges{"icon_kuang_e.png", "icon_kuang_f.png", "icon_kuang_g.png", "icon_kuang_h.png"};
constexpr std::array ValueMarks{"icon_kuang_zq.png", "icon_kuang_zt.png", "icon_kuang_zs.png", "icon_kuang_zc.png",
                                "icon_kuang_zz.png"};

// Tables are counted from firstNumber: with 3, a badge of 3 is the first picture and 6 the fourth.
// Any number outside gives null, which addPicture() skips, so callers need no checks of their own.
const char* pictureAt(std::span<const char* const> pictures, int number, int firstNumber = 1) {
    return number >= firstNumber && number - firstNumber < std::ssize(pictures) ? pictures[number - firstNumber]
                                                                                : nullptr;
}

void addPicture(eng::Node& overlay, const char* picture, int zOrder, eng::Vec2 at = {0, 0},
                eng::Vec2 pivot = anchor::BottomLeft) {
    if (!picture) return;
    eng::ImageView* view = overlay.addChild(eng::ImageView::create(picture), zOrder);
    view->setAnchor(pivot);
    view->setPosition(at);
}

// Gives the frame, which goes on last: over the count plate, under the marks.
const char* addRankMarks(eng::Node& overlay, int rank, int badge) {
    const int quality = IconHelp::qualityOfRank(rank);
    // The test on quality also covers ranks that are too high: rank 19 has no frame, yet 17 % 4 =
    // 1 would give it a corner mark.
    const int corner = quality > 1 ? (rank - FirstColouredRank) % RanksPerFrame : 0;
    addPicture(overlay, pictureAt(Badges, badge, FewestStars), AboveFrame);
    addPicture(overlay, pictureAt(CornerMarks, corner), AboveFrame, OverlaySize.vec(), anchor::TopRight);
    addPicture(overlay, "icon_kuang_a.png", 0, PlateCentre, anchor::Middle);
    return pictureAt(Frames, quality);
}

}  // namespace

int IconHelp::qualityOfRank(int rank) {
    if (rank < 0 || rank > HighestRank) return 0;
    // The highest rank, 17, gives 2 + 15 / 4 = 5, the last of the frames. A higher limit would
    // need more of them.
    return rank < FirstColouredRank ? 1 : 2 + (rank - FirstColouredRank) / RanksPerFrame;
}

eng::Node& IconHelp::setIconFrame(eng::ImageView* icon, IconFrameType type, int value, int quality, int badge) {
    // The tag keeps a reused icon at one overlay, and whatever was added to the old one goes with
    // it.
    icon->removeChildByTag(OverlayTag);
    eng::Node& overlay = *icon->addChild(eng::Panel::create(OverlaySize), OverlayZOrder, OverlayTag);
    // An icon 150 points square scales the overlay by 1.5. One without content leaves it at its
    // own size.
    if (!icon->contentRect().empty()) overlay.setScale(icon->size().vec() / OverlaySize.vec());
    const char* frame = nullptr;
    // `quality` changes its meaning with the type: Level and Profession read it as a rank from 0,
    // Quality as the number of a frame from 1.
    switch (type) {
    case IconFrameType::Level:
        frame = addRankMarks(overlay, quality, badge);
        overlay.addChild(eng::Text::create(std::to_string(value)), AboveFrame, ValueTag)->setPosition(PlateCentre);
        break;
    case IconFrameType::Profession:
        frame = addRankMarks(overlay, quality, badge);
        addPicture(overlay, pictureAt(ValueMarks, value), AboveFrame, PlateCentre, anchor::Middle);
        break;
    case IconFrameType::Soul:
        frame = Frames.front();
        addPicture(overlay, "ui_bb114.png", AboveFrame);
        break;
    case IconFrameType::Quality: frame = pictureAt(Frames, quality); break;
    case IconFrameType::Bare: break;
    }
    // Bare and unknown numbers leave the frame null. The overlay is returned all the same, so that
    // a caller can add its own children, such as a count.
    addPicture(overlay, frame, 0);
    return overlay;
}
