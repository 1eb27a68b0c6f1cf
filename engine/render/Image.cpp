#include "engine/render/Image.h"

namespace eng {
namespace {

// A stretch of one axis: where it lies in the node, and where in the texture, in pixels.
struct Band {
    float from, to;
    float texelFrom, texelTo;
};

struct Bands {
    std::array<Band, 3> items;
    size_t count = 0;

    // Keeps what lies between the two limits.
    void add(Band band, float low, float high) {
        const float from = std::max(band.from, low);
        const float to = std::min(band.to, high);
        if (from >= to) return;
        const auto texelAt = [&](float place) {
            return std::lerp(band.texelFrom, band.texelTo, (place - band.from) / (band.to - band.from));
        };
        items[count++] = {from, to, texelAt(from), texelAt(to)};
    }
    std::span<const Band> all() const { return {items.data(), count}; }
};

// Cuts one axis into its two caps and the middle that stretches; `drawnCap` is less than `cap` where room is short.
Bands cut(Band whole, float cap, float drawnCap, float low, float high) {
    const float texelCap = std::copysign(cap * PixelsPerPoint, whole.texelTo - whole.texelFrom);
    Bands bands;
    bands.add({whole.from, whole.from + drawnCap, whole.texelFrom, whole.texelFrom + texelCap}, low, high);
    bands.add({whole.from + drawnCap, whole.to - drawnCap, whole.texelFrom + texelCap, whole.texelTo - texelCap}, low,
              high);
    bands.add({whole.to - drawnCap, whole.to, whole.texelTo - texelCap, whole.texelTo}, low, high);
    return bands;
}

}  // namespace

void Image::draw(const DrawContext& context, const Rect& rect, const std::optional<Rect>& crop) const {
    if (!picture || context.tint.a == 0 || rect.empty()) return;
    const Material material{picture.texture, context.program, blend, alphaTexture};
    const Color color = vertexColor(context.tint, blend);
    const bool sliced = picture.slice != Vec2(0) && rect.size() != picture.size();
    if (!sliced && !crop && !flipX && !flipY) {
        return context.renderer.drawQuad(material, makeQuad(picture, context.transform, rect, color));
    }

    Band across{rect.x, rect.right(), picture.pixels.x, picture.pixels.right()};
    Band up{rect.y, rect.top(), picture.pixels.top(), picture.pixels.y};
    if (flipX) std::swap(across.texelFrom, across.texelTo);
    if (flipY) std::swap(up.texelFrom, up.texelTo);

    // Corners that do not fit shrink on both axes alike, so that round ends stay round.
    const Vec2 cap = sliced ? picture.slice : Vec2(0);
    float fit = 1;
    if (cap.x > 0) fit = std::min(fit, rect.width / (2 * cap.x));
    if (cap.y > 0) fit = std::min(fit, rect.height / (2 * cap.y));
    const Rect shown = crop.value_or(rect);
    const Bands columns = cut(across, cap.x, cap.x * fit, shown.x, shown.right());
    const Bands rows = cut(up, cap.y, cap.y * fit, shown.y, shown.top());

    const Vec2 texel = 1.0f / Vec2(picture.texture->width(), picture.texture->height());
    const auto vertex = [&](Vec2 place, Vec2 pixel) { return Vertex{context.transform * place, pixel * texel, color}; };
    std::array<Quad, 9> quads;
    size_t count = 0;
    for (const Band& row : rows.all()) {
        for (const Band& column : columns.all()) {
            quads[count++] = {vertex({column.from, row.from}, {column.texelFrom, row.texelFrom}),
                              vertex({column.to, row.from}, {column.texelTo, row.texelFrom}),
                              vertex({column.from, row.to}, {column.texelFrom, row.texelTo}),
                              vertex({column.to, row.to}, {column.texelTo, row.texelTo})};
        }
    }
    context.renderer.drawQuads(material, {quads.data(), count});
}

}  // namespace eng
