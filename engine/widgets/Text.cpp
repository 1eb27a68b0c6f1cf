/*
 * Two text widgets that take their size from their content. Text keeps its string, style and area
 * in a TextBlock, and each setter that changes the block ends in fit(), which copies the resulting
 * size to the node. AtlasText keeps its own string and works out its size from the cell size and
 * the string's length.
 */
#include "engine/widgets/Text.h"

namespace eng {

Ref<Text> Text::create(std::string text, float fontSize) {
    const Ref<Text> widget = make<Text>();
    widget->setFontSize(fontSize);
    widget->setText(std::move(text));
    return widget;
}

void Text::setText(std::string text) {
    _block.setText(std::move(text));
    fit();
}

void Text::setStyle(const TextStyle& style) {
    _block.setStyle(style);
    fit();
}

void Text::setFontSize(float size) {
    // Changed on a copy and passed through setStyle(), because the widget has to be fitted again
    // after any change of style.
    TextStyle changed = style();
    changed.size = size;
    setStyle(changed);
}

void Text::setAlignment(Vec2 align) {
    TextStyle changed = style();
    changed.align = align;
    setStyle(changed);
}

void Text::setOutline(Color color, float width) {
    TextStyle changed = style();
    changed.outlineColor = color;
    changed.outline = width;
    setStyle(changed);
}

void Text::setSize(Size size) {
    _block.setArea(size);
    fit();
}

void Text::fit() {
    const Size area = _block.area();
    // A side of 0 is taken from the text: an area of 200 by 0 whose lines come to 60 high makes a
    // widget of 200 by 60. The base version is called by name, since Text::setSize() would come
    // straight back here.
    Widget::setSize(
        {area.width > 0 ? area.width : textExtent().width, area.height > 0 ? area.height : textExtent().height});
}

void Text::describe(NodeInfo& info) const {
    Widget::describe(info);
    info.text = text();
}

Ref<AtlasText> AtlasText::create(std::string text, const std::string& picture, Size cell, char first) {
    const Ref<AtlasText> widget = make<AtlasText>();
    widget->setStrip(picture, cell, first);
    widget->setText(std::move(text));
    return widget;
}

void AtlasText::setStrip(const std::string& picture, Size cell, char first) {
    _strip = pictures::get(picture);
    _cell = cell;
    _first = first;
    // Sets the same text again, so that the widget's size follows the new cell.
    setText(_text);
}

void AtlasText::setText(std::string text) {
    _text = std::move(text);
    // Counts bytes, one cell each: five characters in cells 16 wide make 80.
    setSize({_cell.width * static_cast<float>(_text.size()), _cell.height});
}

void AtlasText::describe(NodeInfo& info) const {
    Widget::describe(info);
    info.text = _text;
    info.image = _strip.name;
}

void AtlasText::draw(const DrawContext& context) {
    // A cell without width would be a division by zero in the next step.
    if (_cell.width <= 0) return;
    // Rounded, so that a strip a fraction short of ten cells still counts ten.
    const int cells = static_cast<int>(_strip.size().width / _cell.width + 0.5f);
    Rect place = Rect::at({0, 0}, _cell);
    for (const char character : _text) {
        // With '0' as the first character, '7' is cell 7 and '/' is -1, which is not drawn.
        const int cell = character - _first;
        if (cell >= 0 && cell < cells) {
            context.drawPicture(_strip.part(Rect::at({_cell.width * static_cast<float>(cell), 0}, _cell)), place);
        }
        place.x += _cell.width;
    }
}

}  // namespace eng
