/*
 * Shows one catalogue figure in a box that grows and turns into view, and closes it on a tap or a
 * button. Swipes change two pieces of state, the pose flag and the look, and pose puts both on the
 * figure. The look is a frame of the animation. Without a figure, swipes do nothing but closing
 * still works.
 */
#include "heroines/catalogue/FigureView.h"

#include "core/AudioMgr.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"

namespace act = eng::act;

namespace {

namespace tag {
enum { Box = 108 };
}

constexpr float TapTolerance = 3;
constexpr int FirstLook = 1;

}  // namespace

eng::Ref<FigureView> FigureView::create(const TuJianData& entry, bool allLooks) {
    const auto view = eng::make<FigureView>();
    // The handler holds a plain pointer, since a counted one kept by the view's own child would
    // keep the view alive.
    eng::Widget& root = ui::addLayout(*view, "scenes/quorvel_tujian/quorvel_tujian03.ExportJson",
                                      [self = view.get()](eng::Widget&) { self->close(); });
    view->_box = &root.get(tag::Box);
    if (!entry.armatureFile.empty() && !entry.armatureName.empty()) view->showFigure(entry, allLooks);

    // The card is taller than the screen, so it lies on its side, for a phone that is held upright.
    view->_box->setScale(0);
    view->_box->runAction(act::together({act::scaleTo(0.3f, 1), act::rotateTo(0.3f, -90)}));
    return view;
}

void FigureView::showFigure(const TuJianData& entry, bool allLooks) {
    if (!entry.sound.empty()) AudioMgr::getInstance()->play(entry.sound, AudioType::Effect);
    _figure = _box->addChild(eng::Armature::create(entry.armatureFile, entry.armatureName));
    _figure->setPosition(_box->size().centre());
    _figure->setScale(2);
    pose(entry.owned ? entry.rank : FirstLook);
    _look = std::max(entry.rank, FirstLook);
    // Frames count from 0, so with 12 of them the last look is 11. Without allLooks her own rank
    // is the limit.
    _lastLook = allLooks ? _figure->frameCount() - 1 : entry.rank;
}

void FigureView::pose(int frame) {
    // The animation is chosen first, so that holdAt stops on a frame of the right one.
    _figure->play(_secondPose ? "Animation2" : "Animation1");
    _figure->holdAt(frame);
}

void FigureView::onTouchEnded(const eng::Touch& touch) {
    const eng::Vec2 travel = touch.location - touch.start;
    const eng::Vec2 distance = glm::abs(travel);
    if (distance.x < TapTolerance && distance.y < TapTolerance) return close();
    if (!_figure) return;

    // The longer axis decides: a travel of (40, 12) flips the pose, while (5, -30) goes one look
    // on unless the last is reached.
    if (distance.x > distance.y)
        _secondPose = !_secondPose;
    else if (travel.y > 0 && _look > FirstLook)
        --_look;
    else if (travel.y < 0 && _look < _lastLook)
        ++_look;
    pose(_look);
}

void FigureView::close() {
    // A tap during the closing animation ends here, so the animation is not started again.
    if (std::exchange(_closing, true)) return;
    _box->stopAllActions();
    _box->runAction(act::sequence(
        {act::together({act::scaleTo(0.2f, 0), act::rotateTo(0.2f, 0)}), act::call([this] { removeFromParent(); })}));
}
