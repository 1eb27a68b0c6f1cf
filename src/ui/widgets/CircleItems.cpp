#include "ui/widgets/CircleItems.h"

#include "engine/base/Log.h"

namespace {

constexpr int FullTurn = 360;
constexpr int DegreesPerFrame = 2;
constexpr int FrontAngle = 356;  // beyond it an item counts as wholly in front
constexpr int FrontZOrder = 3600;
constexpr float SwipeDistance = 30;

}  // namespace

eng::Ref<CircleItems> CircleItems::create(eng::Vec2 centre, float radiusX, float radiusY, Items items,
                                          ItemCallback onTouch, ItemCallback onFront, ItemCallback onSliding) {
    const auto ring = eng::make<CircleItems>();
    ring->_centre = centre;
    ring->_radius = {radiusX, radiusY};
    ring->_items = std::move(items);
    ring->_onTouch = std::move(onTouch);
    ring->_onFront = std::move(onFront);
    ring->_onSliding = std::move(onSliding);
    return ring;
}

void CircleItems::onEnter() {
    if (_front || _items.empty()) return;
    for (const auto& item : _items) {
        item->setSize(item->getContentSize());
        item->setAnchor(eng::anchor::BottomLeft);
        addChild(item, 0, item->GetKey());
    }
    arrange();
    // One listener for all items: they overlap, and a touch on two of them is still one swipe or one tap.
    addTouchListener({.began = [this](const eng::Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const eng::Touch& touch) { touchMoved(touch); },
                      .ended = [this](const eng::Touch& touch) { touchEnded(touch); },
                      .swallows = false});
    _front = _items.front();
    report(_onFront);
}

void CircleItems::setCircleScale(float scale) {
    _circleScale = scale;
    arrange();
}

void CircleItems::arrange() {
    int angle = _angle;
    for (const auto& item : _items) {
        const float radians = glm::radians(static_cast<float>(angle));
        item->setPosition(_centre + eng::Vec2(std::sin(radians), -std::cos(radians)) * _radius);
        refresh(item, angle);
        angle += step();
    }
}

void CircleItems::refresh(CircleItemNode* item, int angle) const {
    angle %= FullTurn;
    const int mirrored = std::max(angle, FullTurn - angle);
    const float nearness = mirrored > FrontAngle ? 1 : static_cast<float>(mirrored) / FullTurn;
    item->setScale(nearness * _circleScale);
    item->setOpacity(static_cast<int>(nearness * 255));
    item->setZOrder(static_cast<int>(nearness * FrontZOrder));
}

void CircleItems::sliding(SlidingType type) {
    if (_sliding || !_front || _items.size() < 2) return;
    _direction = type;
    _targetAngle += type == SlidingType::Right ? step() : -step();
    if (_targetAngle < 0) _targetAngle += FullTurn;
    if (_targetAngle > FullTurn) _targetAngle -= FullTurn;
    _sliding = true;
    scheduleUpdate();
    report(_onSliding);
}

void CircleItems::update(float) {
    if (_direction == SlidingType::Right) {
        _angle = _angle + DegreesPerFrame >= FullTurn ? 0 : _angle + DegreesPerFrame;
    } else {
        _angle = _angle <= DegreesPerFrame ? FullTurn : _angle - DegreesPerFrame;
    }
    _sliding = std::abs(_angle - _targetAngle) > DegreesPerFrame;
    if (!_sliding) _angle = _targetAngle;
    arrange();
    if (_sliding) return;
    unscheduleUpdate();
    _front = *std::ranges::max_element(_items, {}, [](const auto& item) { return item->zOrder(); });
    report(_onFront);
}

void CircleItems::report(const ItemCallback& callback) const {
    if (callback) callback(*_front);
}

bool CircleItems::touchBegan(const eng::Touch& touch) {
    _tapArmed = true;
    return std::ranges::any_of(_items, [&](const auto& item) { return item->hitTest(touch.location); });
}

void CircleItems::touchMoved(const eng::Touch& touch) {
    const float travel = touch.location.x - touch.start.x;
    if (!_tapArmed || std::abs(travel) <= SwipeDistance) return;
    _tapArmed = false;
    sliding(travel > 0 ? SlidingType::Right : SlidingType::Left);
}

void CircleItems::touchEnded(const eng::Touch& touch) {
    if (!_tapArmed || _sliding || !_front->hitTest(touch.start)) return;
    eng::log("imageView tag : %d", _front->tag());
    report(_onTouch);
}
