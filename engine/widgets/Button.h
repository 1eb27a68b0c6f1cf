#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace eng {

// A picture with a title that gives under the finger. The title is no child node, and shrinks to fit.
class Button : public ImageView {
public:
    Button();
    static Ref<Button> create(const std::string& picture, const std::string& pressedPicture = {});

    // Shown while the button is pressed or focused.
    void setPressedPicture(const std::string& name) { _pressedPicture = pictures::get(name); }
    // Shown, in place of a grey one, while the button is not bright.
    void setDisabledPicture(const std::string& name) { _disabledPicture = pictures::get(name); }

    const std::string& title() const { return _title.text(); }
    void setTitle(std::string title) { _title.setText(std::move(title)); }
    const TextStyle& titleStyle() const { return _titleStyle; }
    void setTitleStyle(const TextStyle& style) { _titleStyle = style; }
    void setFocusedTitleColor(Color color) { _focusedTitleColor = color; }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new Button(*this); }
    void draw(const DrawContext& context) override;
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;

private:
    const Picture& shownPicture() const;

    Picture _pressedPicture;
    Picture _disabledPicture;
    TextBlock _title;
    TextStyle _titleStyle;
    std::optional<Color> _focusedTitleColor;
};

// A box that a tap ticks or clears, before its touch callback runs.
class CheckBox : public ImageView {
public:
    CheckBox() { setTouchEnabled(true); }

    void setMark(const std::string& picture) { _mark = pictures::get(picture); }
    bool isChecked() const { return _checked; }
    void setChecked(bool checked) { _checked = checked; }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new CheckBox(*this); }
    void draw(const DrawContext& context) override;
    void onTapped() override { _checked = !_checked; }

private:
    Picture _mark;
    bool _checked = false;
};

}  // namespace eng
