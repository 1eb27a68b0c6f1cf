#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Widget.h"

namespace eng {

// A widget that holds others, over a background colour or picture, and may clip them to itself.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});
    static Ref<Panel> create(Size size = {}) { return make<Panel>(size); }

    // Clear at first. Its alpha is the background's own; the children do not take it on.
    void setBackgroundColor(Color color) { _backgroundColor = color; }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundOpacity(int opacity) { _backgroundColor.a = static_cast<uint8_t>(opacity); }
    // Stretched over the panel.
    void setBackground(const std::string& picture) { _background.picture = pictures::get(picture); }
    void setClipping(bool clips) { _clips = clips; }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new Panel(*this); }
    void draw(const DrawContext& context) override;
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;
    bool admitsTouch(Vec2 worldPoint) const override;

private:
    Color _backgroundColor = Color::Clear;
    Image _background;
    bool _clips = false;
};

}  // namespace eng
