/*
 * Runs the life of a popup: setUp() attaches it, show() brings it in, and hide() or quit() takes
 * it out. The flags for shown, entering and exiting guard these calls, so one that comes during an
 * animation is ignored. Both ways out share beginExit() and exitDelayTimer(), and there the shown
 * flag decides between keeping the popup and removing it.
 */
#include "ui/popups/PopupWindows.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/widgets/Panel.h"
#include "ui/Layout.h"

namespace act = eng::act;

namespace {

constexpr int PopupZOrder = 1;
constexpr int BlockerZOrder = 10000;
constexpr float SmallestScale = 0.1f;
constexpr eng::Color MaskColor = eng::Color::Black.withAlpha(204);

}  // namespace

PopupWindows::~PopupWindows() { eng::log("PopupWindows::~PopupWindows"); }

bool PopupWindows::init() {
    if (!BaseLayer::init()) return false;
    // Covers the popup's own contents, so that buttons cannot be tapped while it leaves.
    _blocker = addChild(eng::Panel::create(eng::windowSize()), BlockerZOrder);
    return true;
}

void PopupWindows::setUp(eng::Node& parent, enum_layer_ani kind, int value, bool mask) {
    _kind = kind;
    _userValue = value;
    _masked = mask;
    // The contents are loaded and the starting place is set before the popup joins the parent, so
    // it does not appear in its final place first.
    loadSource();
    if (slides()) setPosition(offScreen());
    if (kind == enum_layer_ani::Scale) setScale(0);
    parent.addChild(this, PopupZOrder);
}

eng::Widget& PopupWindows::loadPanel(const std::string& layout, eng::Widget::TapCallback onButton) {
    eng::Widget& panel = ui::addCentred(*this, layout, std::move(onButton));
    // The panel's bounds become the area outside which a tap closes the popup.
    setTouchRect(panel.bounds());
    return panel;
}

void PopupWindows::show() {
    // Needs a parent, so setUp() must come first. A popup that was hidden passes this test and can
    // be shown again.
    if (_exiting || _shown || _entering || !parent()) return;
    // The mask is a sibling at z-order 0, just under the popup at 1, so it neither scales nor
    // slides with it.
    if (_masked) _mask = parent()->addChild(eng::ColorLayer::create(MaskColor), 0, MaskTag);
    setVisible(true);
    _shown = _entering = true;
    after(AnimationTime, [this] { showDelayTimer(); });
    if (_kind == enum_layer_ani::Scale) {
        setScale(SmallestScale);
        runAction(act::eased(eng::Ease::Out, act::scaleTo(AnimationTime, 1)));
    } else if (slides()) {
        setPosition(offScreen());
        runAction(act::eased(eng::Ease::Out, act::moveTo(AnimationTime, {0, 0})));
    }
}

void PopupWindows::quit() {
    if (_exiting || _entering) return;
    // A popup that was never shown, or is hidden, has nothing to animate and goes at once.
    _shown ? beginExit() : removeFromParent();
}

void PopupWindows::hide() {
    if (!_shown || _exiting || _entering) return;
    // Cleared before the exit begins: this is how exitDelayTimer() knows to hide the popup. quit()
    // leaves it set, and the popup is removed.
    _shown = false;
    beginExit();
}

void PopupWindows::beginExit() {
    _exiting = true;
    _blocker->setTouchEnabled(true);
    after(AnimationTime, [this] { exitDelayTimer(); });
    if (_kind == enum_layer_ani::Scale) runAction(act::scaleTo(AnimationTime, SmallestScale));
    if (slides()) runAction(act::moveTo(AnimationTime, offScreen()));
}

void PopupWindows::exitDelayTimer() {
    // The mask goes first, since removing the popup may destroy it. The flag and the blocker are
    // reset for a hidden popup, which may be shown again.
    removeMask();
    _exiting = false;
    _blocker->setTouchEnabled(false);
    _shown ? removeFromParent() : setVisible(false);
}

// Not by its tag: another popup of the same parent may have a mask too.
void PopupWindows::removeMask() {
    if (_mask) _mask->removeFromParent();
}

void PopupWindows::onExit() {
    // If the parent itself has stopped running, its children are left alone, the mask among them.
    BaseLayer::onExit();
    // A popup that is simply removed must not leave its screen dimmed.
    if (parent() && parent()->isRunning()) removeMask();
}

bool PopupWindows::onTouchBegan(const eng::Touch&) {
    eng::log("popupWinodws ontouckbegan");
    // Without a touch rect the popup lets touches pass, and a tap outside does not close it.
    return _touchRect.has_value();
}

void PopupWindows::onTouchEnded(const eng::Touch& touch) {
    // The rect is in the popup's own space, so the point is converted first. What counts is where
    // the finger lifts, not where it went down.
    if (!getTouchRect().contains(toLocal(touch.location))) quit();
}
