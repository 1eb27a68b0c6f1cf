/*
 * Lays text out in lines and draws it as quads. lines() does the layout when it is first asked
 * for: it splits the text with breakLine(), shrinks the type until the area holds it or ends it
 * with an ellipsis, and has finish() measure the result. extent() and the drawing both read that
 * stored layout, so they agree on it. Drawing then takes its glyphs from the atlas and leaves out
 * what lies beyond the visible area.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr char32_t Ellipsis = U'…';
constexpr float Slack = 0.01f;  // text fits a width that was measured from it

// Chinese is written without spaces, and may break after any character.
bool breaksAfter(char32_t character) { return character == U'-' || character >= 0x2E80; }

std::u32string printable(const std::string& text) {
    std::u32string result = utf8::decode(text);
    // Dropping the carriage return makes "\r\n" a single line break. Other control characters,
    // tabs among them, turn into spaces.
    std::erase(result, U'\r');
    std::ranges::replace_if(
        result, [](char32_t c) { return (c < U' ' && c != U'\n') || c == 0x7F; }, U' ');
    return result;
}

}  // namespace

// Walks along the text and remembers the last place where it may break. `length` is what the line
// shows, `consumed` also covers the space or newline that is swallowed: when four characters of
// "ab cd" fit, the result is length 2 and consumed 3.
LineBreak breakLine(std::u32string_view text, const TextStyle& style, float width) {
    std::optional<LineBreak> lastChance;
    float pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return {i, i + 1, pen, false};
        // The first space of a run marks the break, and the whole run is skipped. The width is
        // taken before it, so spaces at a break do not count. For spaces at the end of the text
        // the search finds nothing, and min() turns that into the text's size.
        if (text[i] == U' ' && i > 0 && text[i - 1] != U' ') {
            lastChance = {i, std::min(text.find_first_not_of(U' ', i), text.size()), pen, false};
        }
        const float next = pen + fonts::advance(text[i], style.bold) * style.size;
        // The first character is accepted however narrow the width is. So at least one is consumed
        // each time, and the loop in lines() comes to an end. Without an earlier chance the word
        // itself is cut here.
        if (next > width + Slack && i > 0) return lastChance.value_or(LineBreak{i, i, pen, true});
        pen = next;
        if (breaksAfter(text[i])) lastChance = {i + 1, i + 1, pen, false};
    }
    return {text.size(), text.size(), pen, false};
}

void TextBlock::setStyle(const TextStyle& style) {
    TextStyle held = style;
    // std::clamp() would let a NaN through, so it is replaced first, by the default size or by no
    // outline.
    held.size = std::isnan(style.size) ? TextStyle{}.size : std::clamp(style.size, 0.f, LargestSize);
    held.outline = std::isnan(style.outline) ? 0 : std::clamp(style.outline, 0.f, LargestOutline);
    change(_style, held);
}

const TextBlock::Lines& TextBlock::lines() const {
    if (_lines) return *_lines;
    const std::u32string text = printable(_text);
    // Without a width, newlines alone break lines. A width without a height wraps the text but
    // neither shrinks nor cuts it.
    const float width = _area.width > 0 ? _area.width : std::numeric_limits<float>::infinity();
    const bool bounded = _area.width > 0 && _area.height > 0;

    // Each round lays the text out anew, one point smaller. A style that starts at or below
    // SmallestSize gets a single round and is not enlarged.
    for (TextStyle style = _style;; style.size = std::max(SmallestSize, style.size - 1)) {
        // No more lines than there are characters, however small the size or tall the area.
        const double fit = (double(_area.height) + 1) / (style.size * fonts::LineHeight);
        // At size 20 a line takes 24, so a height of 100 gives 101 / 24 = 4.2, hence 4 lines. One
        // line is granted even when none fits. A size of 0 divides to infinity, which the clamp
        // brings down before the conversion.
        const size_t room = bounded ? size_t(std::clamp(fit, 1.0, double(text.size()) + 1)) : SIZE_MAX;
        _lines = {{}, style.size};
        std::u32string_view rest = text;
        std::u32string_view lastLineOn;
        bool splitsWord = false;
        while (!rest.empty() && _lines->items.size() < room) {
            const LineBreak line = breakLine(rest, style, width);
            _lines->items.push_back({std::u32string(rest.substr(0, line.length)), line.width});
            splitsWord |= line.splitsWord;
            // Keeps the text from the start of this line on, for the ellipsis to refill the line
            // from.
            lastLineOn = std::exchange(rest, rest.substr(line.consumed));
        }
        // A cut word is reason enough to try a smaller size. At the smallest it is accepted.
        if (bounded && style.size > SmallestSize && (splitsWord || !rest.empty())) continue;
        if (rest.empty()) return finish();

        // Some text is left over, and there was room for at least one line, so there is a last
        // one.
        Line& last = _lines->items.back();
        last = {{}, fonts::advance(Ellipsis, style.bold) * style.size};
        // Refills the line from its start, up to the width and not up to the break, with the
        // ellipsis already counted: if that takes 16 of 100, the characters share 84.
        for (const char32_t character : lastLineOn) {
            const float grown = last.width + fonts::advance(character, style.bold) * style.size;
            if (character == U'\n' || grown > width) break;
            last.text += character;
            last.width = grown;
        }
        last.text += Ellipsis;
        return finish();
    }
}

const TextBlock::Lines& TextBlock::finish() const {
    Lines& laid = *_lines;
    // An empty text is still one line high.
    laid.extent = {0, static_cast<float>(std::max<size_t>(1, laid.items.size())) * laid.size * fonts::LineHeight};
    for (Line& line : laid.items) {
        laid.extent.width = std::max(laid.extent.width, line.width);
        float pen = 0;
        for (size_t i = 0; i < line.text.size(); ++i) {
            // Mark k is the pen's place before character k * MarkEvery, which lets drawGlyphs()
            // enter a long line near the window.
            if (i % MarkEvery == 0) line.marks.push_back(pen);
            pen += fonts::advance(line.text[i], _style.bold) * laid.size;
        }
    }
    return laid;
}

Size TextBlock::extent() const { return lines().extent; }

void TextBlock::draw(const DrawContext& context, const Rect& rect) const {
    if (_text.empty() || context.tint.a == 0) return;
    // Must come before any glyph is fetched, since it may empty the atlas.
    fonts::useScale(context.renderer.pixelScale());
    // The outline goes first so that the text covers its inner part.
    if (_style.outline > 0) drawGlyphs(context, rect, _style.outline, _style.outlineColor.withAlpha(context.tint.a));
    drawGlyphs(context, rect, 0, _style.color * context.tint);
}

void TextBlock::drawGlyphs(const DrawContext& context, const Rect& rect, float outline, Color color) const {
    // Glyphs are drawn for the size they have on screen, in coarse steps so that an animation does not fill the
    // atlas. Where that is exact they are put on whole pixels, which keeps them sharp.
    constexpr float ZoomSteps = 4;
    const Transform& transform = context.transform;
    // The length of the y axis is the scale on screen: 1.1 is rounded to 1, and 1.2 to 1.25.
    // Beyond 0.5 and 3 the glyphs are stretched instead.
    const float zoom = std::clamp(std::round(glm::length(transform.yAxis) * ZoomSteps) / ZoomSteps, 0.5f, 3.0f);
    // True for a transform that neither turns nor mirrors and whose scale lies on a step.
    const bool exact = transform.xAxis == Vec2(zoom, 0) && transform.yAxis == Vec2(0, zoom);
    const float pixelsPerPoint = context.renderer.pixelScale() * zoom;
    const float size = lines().size;
    const Color vertex = vertexColor(color);

    // Static to keep its memory from call to call. flush() empties it at the end, so each call
    // starts with none, and calls must not overlap.
    static std::vector<Quad> quads;
    Texture* page = nullptr;
    const auto flush = [&] {
        // A batch has one texture, so a change of page sends off what has gathered. The list can
        // be empty here: at the first glyph, and when nothing was in sight.
        context.renderer.drawQuads({page, context.program}, quads);
        quads.clear();
    };
    // A text can be far longer than the window that shows it: only the glyphs that can be seen cost anything.
    const Rect seen = transform.inverse().bounds(context.renderer.visibleArea());
    const float reach = size + 2 * outline;  // how far a glyph's box may stand out from its pen and advance
    const float low = seen.x - reach, high = seen.right() + reach;

    const Size whole = extent();
    // y grows upwards, and an alignment of 0 is the bottom, 1 the top. One line of size 20,
    // centred in a height of 100 from y = 0: 76 * 0.5 + 24 - 19.2 = 42.8.
    float baseline = rect.y + (rect.height - whole.height) * _style.align.y + whole.height - size * fonts::Ascent;
    for (const Line& line : lines().items) {
        // Steps on to the next line at once, so that skipping this one below cannot lose the step.
        const float lineBaseline = std::exchange(baseline, baseline - size * fonts::LineHeight);
        if (lineBaseline - size * (fonts::LineHeight - fonts::Ascent) > seen.top() + reach) continue;
        // Lines run downwards, so after the first one below the window the rest are out of sight
        // too.
        if (lineBaseline + size * fonts::Ascent < seen.y - reach) break;

        const float start = rect.x + (rect.width - line.width) * _style.align.x;
        // The last mark that lies before the window.
        const auto mark = std::ranges::upper_bound(line.marks, low - start);
        // With marks at 0, 300 and 600 and the window's edge at 450, the search stops at 600, so
        // the line is entered at mark 1 with the pen at 300. The search relies on marks that do
        // not decrease.
        const size_t first = mark == line.marks.begin() ? 0 : size_t(mark - line.marks.begin() - 1);
        Vec2 pen(start + (first < line.marks.size() ? line.marks[first] : 0), lineBaseline);
        for (size_t i = first * MarkEvery; i < line.text.size() && pen.x <= high; ++i) {
            const char32_t character = line.text[i];
            const float advance = fonts::advance(character, _style.bold) * size;
            // Glyphs between the mark and the window's edge are passed over, but still move the
            // pen.
            if (pen.x + advance >= low) {
                const fonts::Glyph& glyph =
                    fonts::glyph(character, _style.bold, size * pixelsPerPoint, outline * pixelsPerPoint);
                if (glyph.picture) {
                    if (page != glyph.picture.texture) flush();
                    page = glyph.picture.texture;
                    // The glyph's box is in pixels, and dividing the axes turns it back into
                    // points: at 2 pixels to the point, a box of 40 covers 20.
                    const Transform place{transform.xAxis / pixelsPerPoint, transform.yAxis / pixelsPerPoint,
                                          exact ? context.renderer.snapToPixel(transform * pen) : transform * pen};
                    quads.push_back(makeQuad(glyph.picture, place, glyph.box, vertex));
                }
            }
            pen.x += advance;
        }
    }
    flush();
}

}  // namespace eng
