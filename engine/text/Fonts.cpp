/*
 * Renders glyphs with FreeType and caches them on shared texture pages. The library finds the font
 * and glyph index for a character, and the atlas keeps the finished pictures by character, weight,
 * size and outline. glyph() brings the two together when a picture is not cached yet, while
 * advance() measures without drawing. A new pixel scale or the shutdown event empties the atlas,
 * so a reference from glyph() must not be kept beyond either.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <unordered_map>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace eng::fonts {
namespace {

constexpr int PageSize = 1024;
constexpr float LargestGlyph = 400;  // pixels to the em; larger text is magnified
constexpr float SizeSteps = 4;       // sizes are rounded to a quarter of a pixel

class Library {
public:
    // Where a character is drawn from. The advance is in ems, and a null face means that no font
    // had even a substitute.
    struct Source {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    Library() {
        FT_Init_FreeType(&_library);
        FT_Stroker_New(_library, &_stroker);
        _regular = open(KV_FONT_REGULAR);
        _bold = open(KV_FONT_BOLD);
        _fallback = open(KV_FONT_FALLBACK);
    }
    ~Library() {
        // The stroker belongs to the library and must go before it. The faces need no closing,
        // since FT_Done_FreeType() closes them too.
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }

    const Source& source(char32_t character, bool bold) {
        // The weight takes the lowest bit of the key: 'A', 65, is 130 when regular and 131 when
        // bold. References into the map survive its growth, so the result can be returned by
        // reference.
        const auto [entry, isNew] = _sources.try_emplace(character << 1 | bold);
        if (isNew) entry->second = lookUp(character, bold);
        return entry->second;
    }

    // The coverage as a white picture with a clear margin, and where its bottom left corner lies from the pen.
    std::pair<Bitmap, Vec2> render(const Source& source, float pixelSize, float outline) {
        FT_Glyph shape = nullptr;
        // FreeType counts in 64ths of a point, and at 72 dots to the inch a point is a pixel: 20
        // pixels are passed as 1280. Each of these calls gives 0 for success, so the first failure
        // ends in an empty result. Bitmaps are refused because the stroker needs outlines.
        if (!source.face || FT_Set_Char_Size(source.face, 0, std::lround(pixelSize * 64), 72, 72) ||
            FT_Load_Glyph(source.face, source.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(source.face->glyph, &shape)) {
            return {};
        }
        if (outline > 0) {
            FT_Stroker_Set(_stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Puts the outer border in place of the shape, which makes a filled, larger glyph and
            // not a ring. The text itself is drawn over it later.
            FT_Glyph_StrokeBorder(&shape, _stroker, false, true);
        }
        std::pair<Bitmap, Vec2> result;
        // On success the bitmap replaces the shape, on failure the shape stays, so the one
        // FT_Done_Glyph() below frees whichever is left.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
            const int rows = static_cast<int>(drawn->bitmap.rows);
            // FreeType gives the top left corner with y upwards. With a top of 15 and 20 rows the
            // bottom lies at -5, and the margin takes it to -6. A blank has no rows and gets no
            // picture.
            if (rows > 0) result = {withMargin(drawn->bitmap), Vec2(drawn->left - 1, drawn->top - rows - 1)};
        }
        FT_Done_Glyph(shape);
        return result;
    }

private:
    FT_Face open(const char* path) {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, path, 0, &face)) reportMissing(path);
        return face;
    }

    Source lookUp(char32_t character, bool bold) const {
        // Each candidate is looked for in the face of the wanted weight and then in the fallback
        // face, before the next, poorer candidate has its turn. Index 0 is FreeType's mark for a
        // missing glyph.
        for (const char32_t code : {character, utf8::Replacement, U'?'}) {
            for (const FT_Face face : {bold ? _bold : _regular, _fallback}) {
                const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
                if (index == 0) continue;
                FT_Fixed units = 0;
                FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
                // Unscaled advances are in font units, so the result does not depend on the size
                // that render() last set: 1000 units of 2000 to the em are 0.5.
                return {face, index, static_cast<float>(units) / face->units_per_EM};
            }
        }
        return {};
    }

    static Bitmap withMargin(const FT_Bitmap& coverage) {
        // One clear pixel on each side keeps a neighbour on the page from showing at the edges
        // when the texture is filtered.
        Bitmap bitmap{static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2};
        bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height, Color::Clear);
        for (unsigned y = 0; y < coverage.rows; ++y) {
            for (unsigned x = 0; x < coverage.width; ++x) {
                // Rows lie `pitch` bytes apart, which can be more than the width. The coverage
                // goes into all four channels, which is white with its alpha multiplied in.
                const uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
                bitmap.pixels[(y + 1) * bitmap.width + x + 1] = {alpha, alpha, alpha, alpha};
            }
        }
        return bitmap;
    }

    FT_Library _library = nullptr;
    FT_Stroker _stroker = nullptr;
    FT_Face _regular, _bold, _fallback;
    std::unordered_map<char32_t, Source> _sources;
};

// Fills pages shelf by shelf. A full page lives on through the glyphs that lie on it.
struct Atlas {
    Picture add(const Bitmap& bitmap) {
        // At x = 1000 a picture 30 wide would end at 1030, past 1024, so it starts a new shelf
        // above the tallest picture of this one. The caller must see to it that a picture fits an
        // empty page.
        if (x + bitmap.width > PageSize) {
            x = 0;
            y += std::exchange(shelfHeight, 0);
        }
        if (!page || y + bitmap.height > PageSize) {
            page = make<Texture>(Bitmap{PageSize, PageSize});
            x = y = shelfHeight = 0;
        }
        page->write(x, y, bitmap);
        const Rect place = Rect::at(Vec2(x, y), {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
        x += bitmap.width;
        shelfHeight = std::max(shelfHeight, bitmap.height);
        return {{}, page, place};
    }

    float pixelScale = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    Ref<Texture> page;
    int x = 0, y = 0, shelfHeight = 0;
};

Library& library() {
    static Library instance;
    return instance;
}

Atlas& atlas() {
    // Never deleted: the shutdown event empties it instead, so its textures do not wait for a
    // static destructor.
    static auto* instance = new Atlas;
    static const Subscription release = events().listen(ShutDownEvent, [](const Event&) { *instance = {}; });
    return *instance;
}

}  // namespace

float advance(char32_t character, bool bold) { return library().source(character, bold).advance; }

const Glyph& glyph(char32_t character, bool bold, float pixelSize, float outline) {
    const auto steps = [](float pixels) {
        // A size of 12.3 becomes 49.7 and is cut to 49, the step for 12.25. The upper limit keeps
        // a step within its 16 bits of the key.
        return static_cast<uint64_t>(std::clamp(pixels * SizeSteps + 0.5f, 0.0f, 65535.0f));
    };
    // Size in the top 16 bits, outline in the next 16, and character and weight in the low 32, so
    // no part runs into another.
    const uint64_t key = steps(pixelSize) << 48 | steps(outline) << 32 | character << 1 | bold;
    const auto [entry, isNew] = atlas().glyphs.try_emplace(key);
    if (isNew) {
        // At 800 pixels this is 2: the glyph and its outline are rendered at half size, and the
        // box is doubled again below.
        const float magnification = std::max(1.0f, pixelSize / LargestGlyph);
        const auto [bitmap, corner] =
            library().render(library().source(character, bold), pixelSize / magnification, outline / magnification);
        // A blank, a failed glyph or one too large for a page keeps its empty entry, so it is not
        // rendered again at each use.
        if (!bitmap.pixels.empty() && std::max(bitmap.width, bitmap.height) <= PageSize) {
            const Picture picture = atlas().add(bitmap);
            entry->second = {picture, Rect::at(corner * magnification, picture.pixels.size() * magnification)};
        }
    }
    return entry->second;
}

void useScale(float pixelScale) {
    // Assigning a new atlas drops the glyphs and the page along with the old scale.
    if (atlas().pixelScale != pixelScale) atlas() = {pixelScale};
}

}  // namespace eng::fonts
