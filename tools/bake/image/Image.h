#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Every baked picture has this many pixels to a design point.
constexpr int PixelsPerPoint = 2;

// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Pixels in rows, from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[std::size_t(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[std::size_t(y) * _width + x]; }

    // The smallest rectangle around all that is not transparent; empty for a blank image.
    PixelRect visibleBounds() const;
    Image cropped(const PixelRect& rect) const;

    // Gives transparent pixels the colour of their visible neighbours, so that filtering shows no dark fringe.
    void spreadEdgeColours();

    std::string toPng() const;
    std::string toJpeg() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace bake
