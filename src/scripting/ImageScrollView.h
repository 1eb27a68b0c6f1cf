#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/ListView.h"

// A comic strip. It scrolls through its pages by itself, and then offers a button at the foot of the last.
class ImageScrollView : public BaseLayer {
public:
    static constexpr int EndButtonTag = 11;

    static eng::Ref<ImageScrollView> create() { return eng::make<ImageScrollView>(); }
    bool init() override;

    // Without `onEnd` the button removes the strip. That of the story's `last` strip shows its own picture, and any
    // other's an arrow.
    void setScrollDatas(const std::vector<std::string>& images, std::function<void()> onEnd = {}, bool last = false);

private:
    eng::Panel& addPage(const std::string& image);
    eng::Widget& addEndButton(eng::Panel& page, bool last);

    eng::ListView* _list = nullptr;
};
