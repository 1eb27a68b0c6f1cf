#pragma once

#include <vector>

#include "engine/scene/Node.h"

// An item of a carousel, placed by its bottom left corner.
class CircleItemNode : public eng::Node {
public:
    int GetKey() const { return _key; }
    void SetKey(int key) { _key = key; }
    // The part that can be touched.
    virtual eng::Size getContentSize() const = 0;

private:
    int _key = 0;
};

// The way the front item goes.
enum class SlidingType { Left = 0, Right = 1 };

// Items on a ring seen from the front. A swipe turns it by one item; a tap on the front item is reported.
class CircleItems : public eng::Node {
public:
    using Items = std::vector<eng::Ref<CircleItemNode>>;
    using ItemCallback = std::function<void(CircleItemNode& front)>;

    // `onFront` hears of the first front item and of each new one, `onSliding` of the start of a turn.
    static eng::Ref<CircleItems> create(eng::Vec2 centre, float radiusX, float radiusY, Items items,
                                        ItemCallback onTouch = {}, ItemCallback onFront = {},
                                        ItemCallback onSliding = {});

    void setCircleScale(float scale);
    // Ignored while it turns.
    void sliding(SlidingType type);
    // Gives the item the size, opacity and depth of that angle; 0 is the front.
    void refresh(CircleItemNode* item, int angle) const;

    CircleItemNode* frontItem() const { return _front; }
    bool isSliding() const { return _sliding; }

protected:
    void onEnter() override;
    void update(float dt) override;

private:
    int step() const { return 360 / static_cast<int>(_items.size()); }
    void arrange();
    void report(const ItemCallback& callback) const;
    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);

    eng::Vec2 _centre{0, 0};
    eng::Vec2 _radius{0, 0};
    float _circleScale = 1;
    Items _items;
    CircleItemNode* _front = nullptr;
    ItemCallback _onTouch;
    ItemCallback _onFront;
    ItemCallback _onSliding;

    SlidingType _direction = SlidingType::Right;
    int _angle = 0;
    int _targetAngle = 0;
    bool _sliding = false;
    bool _tapArmed = true;
};
