/*
 * Gathers the elements with ids from the parts files, builds standalone SVG text for one of them,
 * and draws such text cut close to its visible pixels. The library reads the files once and keeps
 * each part's text after the first request. Drawing takes two passes: a small picture finds
 * roughly where the art is, then only that area is drawn at the wanted scale.
 */
#include "armature/Parts.h"

#include <cmath>
#include <sstream>

#include "core/Text.h"
#include "image/Svg.h"

namespace bake {
namespace {

std::string print(pugi::xml_node element) {
    std::ostringstream text;
    // The raw format adds no indents or line breaks, which could show up in text elements.
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// The id in href="#id" or fill="url(#id)"; empty for any other attribute.
std::string referredId(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    // Five characters go in front and one bracket behind: "url(#glow)" has 10, so 10 - 6 leaves
    // the 4 of "glow".
    if (value.starts_with("url(#")) return value.substr(5, value.size() - 6);
    return std::string_view(attribute.name()) == "href" && value.starts_with('#') ? value.substr(1) : "";
}

ArtBox boxOf(const PixelRect& pixels, const ArtBox& canvas, double pixelsPerUnit) {
    return {canvas.x + pixels.x / pixelsPerUnit, canvas.y + pixels.y / pixelsPerUnit, pixels.width / pixelsPerUnit,
            pixels.height / pixelsPerUnit};
}

PixelRect withAir(const Image& image) {
    const PixelRect seen = image.visibleBounds();
    const int x = std::max(seen.x - 1, 0), y = std::max(seen.y - 1, 0);
    // Held inside the image, so art that touches an edge gets no air on that side. The right and
    // bottom ends are worked out first, then made into a size.
    return {x, y, std::min(seen.x + seen.width + 1, image.width()) - x,
            std::min(seen.y + seen.height + 1, image.height()) - y};
}

}  // namespace

PartLibrary::PartLibrary(const Sources& sources) {
    for (const auto& file : sources.endingWith(".parts.svg")) {
        const auto text = readFile(file);
        // The nodes kept in _elements point into their document, so the documents must live as
        // long as the library and stay in place while the vector grows.
        auto& document = *_documents.emplace_back(std::make_unique<pugi::xml_document>());
        if (const auto parsed = document.load_string(text.c_str()); !parsed) {
            throw Error({file, lineAt(text, parsed.offset)}, "bad SVG: {}", parsed.description());
        }
        // The styles of all files become one sheet, so a class name means the same in each of
        // them.
        for (const auto& style : document.select_nodes("//style")) _css += style.node().text().get();
        for (const auto& found : document.select_nodes("//*[@id]")) {
            const std::string id = found.node().attribute("id").value();
            // Ids share one set of names across the files, since a reference gives only the id.
            // Gradients and other helpers with an id count too.
            if (!_elements.emplace(id, found.node()).second) {
                throw Error({file, lineAt(text, found.node().offset_debug())}, "there is a part \"{}\" already", id);
            }
        }
    }
}

pugi::xml_node PartLibrary::find(const std::string& id, const Location& where) const {
    const auto found = _elements.find(id);
    if (found == _elements.end()) throw Error(where, "there is no part \"{}\"", id);
    return found->second;
}

void PartLibrary::addReferred(pugi::xml_node element, const Location& where, std::set<std::string>& ids) const {
    for (const auto attribute : element.attributes()) {
        const auto id = referredId(attribute);
        // The id is noted before its element is followed, so elements that refer to each other in
        // a circle are visited once and the recursion ends.
        if (!id.empty() && ids.insert(id).second) addReferred(find(id, where), where, ids);
    }
    for (const auto child : element.children()) addReferred(child, where, ids);
}

const std::string& PartLibrary::svg(const std::string& id, const Location& where) {
    // The returned reference stays good while other parts are added, because a std::map does not
    // move its entries.
    if (const auto known = _svgs.find(id); known != _svgs.end()) return known->second;
    const auto part = find(id, where);
    std::set<std::string> referred;
    addReferred(part, where, referred);
    std::string definitions;
    for (const auto& other : referred) definitions += print(find(other, where));
    // The part is taken out of its parent, so a group with the parent's class stands in for it;
    // otherwise styles set through that class would be lost.
    return _svgs[id] = fmt::format(R"(<defs>{}</defs><g class="{}">{}</g>)", definitions,
                                   part.parent().attribute("class").value(), print(part));
}

Image drawArt(const std::string& svg, const ArtBox& box, double pixelsPerUnit, const Location& where) {
    // Moves the box's corner to the origin, where the document begins: for a box at x = -30, art
    // at -30 lands on 0.
    const auto moved = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", -box.x, -box.y, svg);
    return renderSvg(svgDocument(box.width, box.height, moved), where, pixelsPerUnit);
}

TrimmedArt drawTrimmed(const std::string& svg, double pixelsPerUnit, const Location& where) {
    // A thumbnail of the whole canvas finds the art far quicker than a full-size drawing would.
    constexpr ArtBox Canvas{-400, -400, 800, 800};
    // The 800 units become 100 pixels, 8 units to each. Art outside -400 to 400 is not seen at
    // all.
    constexpr double ThumbnailPixelsPerUnit = 0.125;
    const Image thumbnail = drawArt(svg, Canvas, ThumbnailPixelsPerUnit, where);
    if (thumbnail.visibleBounds().width == 0) throw Error(where, "a part draws nothing");

    // A thumbnail pixel is coarse, so the extra one on each side keeps faint edges from being cut
    // off in the second drawing.
    ArtBox rough = boxOf(withAir(thumbnail), Canvas, ThumbnailPixelsPerUnit);
    // Rounded up to whole pixels so that the box matches the image drawn from it: 24 units at 1.3
    // pixels each are 31.2 pixels, and the box grows to 32 / 1.3.
    rough.width = std::ceil(rough.width * pixelsPerUnit) / pixelsPerUnit;
    rough.height = std::ceil(rough.height * pixelsPerUnit) / pixelsPerUnit;
    const Image image = drawArt(svg, rough, pixelsPerUnit, where);
    const PixelRect kept = withAir(image);
    // The second trim is measured within the rough box, so that box, not the canvas, is the base
    // for the result.
    return {image.cropped(kept), boxOf(kept, rough, pixelsPerUnit)};
}

}  // namespace bake
