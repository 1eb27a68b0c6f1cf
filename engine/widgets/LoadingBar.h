#pragma once

#include "engine/widgets/ImageView.h"

namespace eng {

// A picture of which a percentage shows, over an optional track.
class LoadingBar : public ImageView {
public:
    float percent() const { return _percent; }
    // Kept within 0 to 100.
    void setPercent(float percent) { _percent = percent > 0 ? std::min(percent, 100.0f) : 0; }
    // `value` out of `maximum`; empty when the maximum is not above 0.
    void setProgress(double value, double maximum) { setPercent(maximum > 0 ? value * 100 / maximum : 0); }
    bool fillsFromRight() const { return _fromRight; }
    void setFillsFromRight(bool fromRight) { _fromRight = fromRight; }
    void setTrack(const std::string& picture) { _track.picture = pictures::get(picture); }

protected:
    Ref<Widget> copy() const override { return new LoadingBar(*this); }
    void draw(const DrawContext& context) override;

private:
    Image _track;
    float _percent = 100;
    bool _fromRight = false;
};

}  // namespace eng
