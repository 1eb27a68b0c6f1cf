/*
 * Turns SVG text into an Image through librsvg and cairo, and looks up icon bodies in a JSON icon
 * set. renderSvg draws on a canvas with premultiplied alpha, converts it to straight alpha and
 * then fills in the colours of transparent pixels. svgDocument wraps a bare body in a document
 * with a size, which renderSvg requires. The icon set is read at the first lookup and kept from
 * then on.
 */
#include "image/Svg.h"

#include <librsvg/rsvg.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr int LongestSide = 4096;

// Takes over the error, which is freed as the exception leaves, after its message has been
// formatted.
[[noreturn]] void fail(const Location& where, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Error(where, "bad SVG: {}", trim(error->message));
}

Pixel straightened(std::uint32_t premultipliedArgb) {
    const unsigned alpha = premultipliedArgb >> 24;
    // Nothing can be recovered from alpha 0, and the division below would fail.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<std::uint8_t>(((premultipliedArgb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::map<std::string, std::string> readIconSet() {
    auto text = readFile(KV_ICON_SET);
    rapidjson::Document set;
    // Parsing in place makes the document's strings point into text, so text must outlive it. The
    // map below gets copies.
    if (set.ParseInsitu(text.data()).HasParseError() || !set.IsObject() || !set.HasMember("icons")) {
        throw Error({KV_ICON_SET}, "is not an icon set");
    }
    std::map<std::string, std::string> icons;
    for (const auto& icon : set["icons"].GetObject()) {
        // Without the attribute, a shape inherits its fill from the element around it.
        icons[icon.name.GetString()] = replaceAll(icon.value["body"].GetString(), R"( fill="currentColor")", "");
    }
    return icons;
}

}  // namespace

std::string svgDocument(double width, double height, std::string_view body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
        height, body);
}

Image renderSvg(std::string_view svg, const Location& where, double pixelsPerPoint) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) fail(where, error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw Error(where, "the SVG needs a width and a height");
    }
    // Whole pixels are needed, so 10.3 points at 2 pixels each become 21.
    const RsvgRectangle viewport{0, 0, std::round(width * pixelsPerPoint), std::round(height * pixelsPerPoint)};
    // Guards the allocation below, and ensures the first pixel that the conversion writes to.
    if (std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > LongestSide) {
        throw Error(where, "a picture cannot be {} x {} points", width, height);
    }

    Image image(int(viewport.width), int(viewport.height));
    // Zeros make the canvas transparent from the start. It is declared before the surface that
    // draws into it, so it is destroyed after it.
    std::vector<std::uint32_t> canvas(std::size_t(image.width()) * image.height());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                            image.width(), image.height(), image.width() * int(sizeof canvas[0])),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // Scales by the rounded size, 21 / 10.3 rather than 2, so that the drawing fills the last
    // pixel. The page below can then stay in the SVG's own size.
    cairo_scale(context.get(), viewport.width / width, viewport.height / height);
    const RsvgRectangle page{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &page, &error)) fail(where, error);
    // Cairo must finish its drawing before the canvas is read directly.
    cairo_surface_flush(surface.get());

    std::ranges::transform(canvas, &image.at(0, 0), straightened);
    image.spreadEdgeColours();
    return image;
}

// The map does not change once loaded, so the pointer stays valid. An unknown name gives null
// here, while iconPaths throws.
const std::string* findIcon(const std::string& name) {
    static const auto icons = readIconSet();
    const auto found = icons.find(name);
    return found == icons.end() ? nullptr : &found->second;
}

std::string iconPaths(const std::string& name, const Location& where) {
    if (const auto* paths = findIcon(name)) return *paths;
    throw Error(where, "the icon set has no \"{}\"", name);
}

}  // namespace bake

// The font libraries under librsvg keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libpango\nleak:libcairo\n"; }
