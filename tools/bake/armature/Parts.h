#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/Files.h"
#include "image/Image.h"

namespace bake {

// A rectangle in the units of the art, y downwards.
struct ArtBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// Every element with an id in the "*.parts.svg" files, and their styles.
class PartLibrary {
public:
    explicit PartLibrary(const Sources& sources);

    const std::string& css() const { return _css; }

    // SVG elements that draw the part, with all that it refers to.
    const std::string& svg(const std::string& id, const Location& where);

private:
    pugi::xml_node find(const std::string& id, const Location& where) const;
    void addReferred(pugi::xml_node element, const Location& where, std::set<std::string>& ids) const;

    std::vector<std::unique_ptr<pugi::xml_document>> _documents;
    std::map<std::string, pugi::xml_node> _elements;
    std::map<std::string, std::string> _svgs;
    std::string _css;
};

// Draws what lies inside the box.
Image drawArt(const std::string& svg, const ArtBox& box, double pixelsPerUnit, const Location& where);

struct TrimmedArt {
    Image image;
    ArtBox box;
};

// Draws all of the art, with no more than a pixel of air around it.
TrimmedArt drawTrimmed(const std::string& svg, double pixelsPerUnit, const Location& where);

}  // namespace bake
