#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

// The side that the fill leaves towards.
enum class CustomBarType { Left = 0, Right = 1 };

// A bar cut out of one picture, anchored at its middle. It is cropped, so it shares a draw call with its neighbours.
class CustomLoadingBar : public eng::Node {
public:
    explicit CustomLoadingBar(eng::Picture picture = {});
    static eng::Ref<CustomLoadingBar> create(eng::Picture frame) { return eng::make<CustomLoadingBar>(frame); }
    static eng::Ref<CustomLoadingBar> create(const std::string& frame) { return create(eng::pictures::get(frame)); }

    int getPercent() const { return _percent; }
    void setPercent(int percent) { _percent = std::clamp(percent, 0, 100); }
    // Towards the right, the picture is mirrored too.
    CustomBarType getDirection() const { return _fill.flipX ? CustomBarType::Right : CustomBarType::Left; }
    void setDirection(CustomBarType direction) { setDirection(direction == CustomBarType::Right); }
    void setDirection(bool towardsRight) { _fill.flipX = towardsRight; }

    void describe(eng::NodeInfo& info) const override { info.image = _fill.picture.name; }

protected:
    void draw(const eng::DrawContext& context) override;

private:
    eng::Image _fill;
    int _percent = 100;
};
