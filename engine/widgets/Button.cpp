/*
 * Draws buttons and check boxes on top of what ImageView offers. Button::drawTree() applies the
 * pressed look to the context, then draw() paints the picture that the state calls for and the
 * title over it. A CheckBox paints its mark over its own picture.
 */
#include "engine/widgets/Button.h"

namespace eng {

Button::Button() { setTouchEnabled(true); }

Ref<Button> Button::create(const std::string& picture, const std::string& pressedPicture) {
    const Ref<Button> button = make<Button>();
    button->setPicture(picture);
    button->setPressedPicture(pressedPicture);
    return button;
}

// Falls back to the normal picture wherever the special one is not set. Being disabled goes before
// being pressed or focused.
const Picture& Button::shownPicture() const {
    if (!isBright() && _disabledPicture) return _disabledPicture;
    return (isPressed() || isFocused()) && _pressedPicture ? _pressedPicture : picture();
}

void Button::describe(NodeInfo& info) const {
    Widget::describe(info);
    info.image = shownPicture().name;
    info.text = title();
}

void Button::draw(const DrawContext& context) {
    DrawContext face = context;
    // The reference is to a member, so its address tells whether the disabled picture was chosen.
    if (&shownPicture() == &_disabledPicture) face.program = program();
    drawAs(face, shownPicture());

    constexpr float TitleMargin = 8;
    TextStyle style = _titleStyle;
    if (_focusedTitleColor && (isFocused() || isPressed())) style.color = *_focusedTitleColor;
    // Setting the area on every draw is cheap: the text is laid out again only after a change.
    _title.setStyle(style);
    _title.setArea({std::max(0.0f, width() - 2 * TitleMargin), height()});
    _title.draw(context, contentRect());
}

// Only the drawing shrinks, so the finger cannot slip off a button by pressing it.
void Button::drawTree(const DrawContext& context, const DrawContext& childContext) {
    if (!isPressed()) return Widget::drawTree(context, childContext);
    constexpr float PressedScale = 0.95f;
    constexpr Color PressedShade{215, 215, 215};
    // The shift keeps the centre in place: at a width of 100 it is 2.5, and 2.5 + 0.95 * 50 is 50
    // again.
    const Transform shrunk =
        context.transform * Transform::of(size().centre() * (1 - PressedScale), 0, Vec2(PressedScale));
    DrawContext own = context;
    DrawContext children = childContext;
    own.transform = children.transform = shrunk;
    // Children shrink along with the button but are not shaded.
    own.tint = own.tint * PressedShade;
    Widget::drawTree(own, children);
}

void CheckBox::describe(NodeInfo& info) const {
    ImageView::describe(info);
    if (_checked) info.image = _mark.name;
}

void CheckBox::draw(const DrawContext& context) {
    ImageView::draw(context);
    if (_checked) drawAs(context, _mark);
}

}  // namespace eng
