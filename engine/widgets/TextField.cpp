/*
 * Edits a line or a block of text and draws it with its caret. A tap makes the field the
 * director's text input and starts the caret's timer. Typing and deleting decode the text to code
 * points, change it and hand it to edit(), which stores it as UTF-8 and reports it. The text block
 * is set up anew at each draw, so the setters only store their values.
 */
#include "engine/widgets/TextField.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr float Padding = 12;
constexpr float BlinkSeconds = 0.5f;
constexpr const char* BlinkTimer = "caret";
constexpr uint8_t PlaceholderOpacity = 110;

}  // namespace

TextField::TextField() { setTouchEnabled(true); }

void TextField::insertText(const std::string& text) {
    std::u32string result = utf8::decode(_text);
    for (const char32_t character : utf8::decode(text)) {
        // Number mode takes digits alone, with no sign or decimal point. The other modes drop
        // control characters below the space, line breaks among them.
        const bool allowed = _mode == Mode::Number ? character >= U'0' && character <= U'9' : character >= U' ';
        // Checked for each character, so a long insertion is cut, not refused: with a limit of 5
        // and "abc" in the field, "defg" adds "de".
        if (allowed && (_maxLength == 0 || result.size() < _maxLength)) result += character;
    }
    edit(result);
}

void TextField::deleteBackward() {
    std::u32string result = utf8::decode(_text);
    if (!result.empty()) result.pop_back();
    edit(result);
}

void TextField::edit(const std::u32string& text) {
    // The new text is in place before the callback runs. An edit that changes nothing, such as
    // deleting from an empty field, is not reported.
    if (std::exchange(_text, utf8::encode(text)) != utf8::encode(text) && _onEdit) _onEdit(*this);
}

void TextField::onTapped() {
    director().setTextInput(this);
    _caretLit = true;
    schedule(BlinkTimer, BlinkSeconds, [this](float) { _caretLit = !_caretLit; });
}

void TextField::endEditing() { unschedule(BlinkTimer); }

void TextField::onExit() {
    ImageView::onExit();
    // Gives the keyboard up only if this field has it, so that leaving the scene does not take it
    // from another field.
    if (isEditing()) director().setTextInput(nullptr);
}

std::string TextField::shownText() const {
    // One bullet for each code point, not each byte. describe() uses this too, so a password stays
    // hidden there as well.
    return _mode == Mode::Password ? utf8::encode(std::u32string(utf8::decode(_text).size(), U'•')) : _text;
}

void TextField::describe(NodeInfo& info) const {
    ImageView::describe(info);
    info.text = shownText();
}

void TextField::draw(const DrawContext& context) {
    ImageView::draw(context);
    const float lineHeight = _style.size * fonts::LineHeight;
    const bool wraps = height() >= 3 * lineHeight;
    const Rect room = Rect::around(size().centre(), {width() - 2 * Padding, height() - (wraps ? Padding : 0)});

    TextStyle style = _style;
    style.align = wraps ? anchor::TopLeft : anchor::Left;
    if (_text.empty()) style.color.a = PlaceholderOpacity;
    _block.setText(_text.empty() ? _placeholder : shownText());
    _block.setStyle(style);
    // A width of 0 keeps a single line unwrapped, so that its extent is its full length, which the
    // scroll below needs.
    _block.setArea({wraps ? room.width : 0, 0});

    const Size extent = _block.extent();
    // Text 260 wide in a room of 200 moves 60 to the left, and shorter text stays put. Wrapped
    // text that is too tall moves up by the excess. A placeholder is not scrolled.
    const Vec2 scroll(std::min(0.0f, room.width - extent.width),
                      wraps ? std::max(0.0f, extent.height - room.height) : 0);
    const Rect lines = Rect::at(room.origin() + (_text.empty() ? Vec2(0) : scroll), room.size());
    context.renderer.clipToRect(context.transform.bounds(room), [&] { _block.draw(context, lines); });

    if (!isEditing() || !_caretLit) return;
    const float x = lines.x + (_text.empty() ? 0 : _block.lastLineWidth());
    // y points up, so the last line's bottom is the top less the text's height. An empty field
    // counts as one line.
    const float y = wraps ? lines.top() - (_text.empty() ? lineHeight : extent.height) : (height() - lineHeight) / 2;
    context.renderer.fillRect(context.transform, {x + 1, y, 2, lineHeight}, _style.color * context.tint);
}

}  // namespace eng
