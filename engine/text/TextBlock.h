#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

struct TextStyle {
    float size = 20;
    bool bold = true;
    Color color = Color::White;
    float outline = 0;
    Color outlineColor = Color::Black;
    // Where the lines lie in their area, as an anchor: (0, 1) is top left.
    Vec2 align = anchor::Middle;

    bool operator==(const TextStyle&) const = default;
};

// How much of `text` goes on a line of `width` points: up to a line feed, else whole words, else single characters.
struct LineBreak {
    size_t length;    // of what is shown
    size_t consumed;  // with the spaces or the line feed after it
    float width;
    bool splitsWord;
};
LineBreak breakLine(std::u32string_view text, const TextStyle& style, float width);

// UTF-8 text laid out in lines. Widgets draw their words through it.
class TextBlock {
public:
    // Text that has to shrink to fit its area stops here, and is cut short with an ellipsis instead.
    static constexpr float SmallestSize = 13;
    // Beyond these a text only costs more to lay out and draw, so a style is held to them; a size that is NaN is the
    // usual one. The game's labels are of 13 to 34 points, outlined by 1 or 2.
    static constexpr float LargestSize = 200, LargestOutline = 16;

    const std::string& text() const { return _text; }
    void setText(std::string text) { change(_text, std::move(text)); }
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    // With a width the text wraps; with a height too it shrinks, and then is cut, until it fits.
    Size area() const { return _area; }
    void setArea(Size area) { change(_area, area); }

    // What the lines themselves cover.
    Size extent() const;
    float lastLineWidth() const { return lines().items.empty() ? 0 : lines().items.back().width; }
    void draw(const DrawContext& context, const Rect& rect) const;

private:
    struct Line {
        std::u32string text;
        float width;
        // Where the pen stands before every MarkEvery-th character, so that drawing can start where the line is seen.
        std::vector<float> marks;
    };
    struct Lines {
        std::vector<Line> items;
        float size;  // of the font, after shrinking
        Size extent;
    };
    static constexpr size_t MarkEvery = 64;

    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _lines.reset();
    }
    const Lines& lines() const;
    const Lines& finish() const;
    void drawGlyphs(const DrawContext& context, const Rect& rect, float outline, Color color) const;

    std::string _text;
    TextStyle _style;
    Size _area;
    mutable std::optional<Lines> _lines;
};

}  // namespace eng
