/*
 * Finds, cuts and repairs areas of an in-memory picture, and encodes it to bytes. toPng drives
 * libpng directly, while toJpeg goes through encode, which gives SDL_image a surface over the same
 * pixels and a sink that appends to a string. Both encoders throw a runtime_error for a picture
 * without pixels and return the finished file as a string.
 */
#include "image/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int JpegQuality = 92;

template <typename Save>
std::string encode(const Image& image, Save save) {
    // The codecs load on first use, which is not safe on several threads at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Checked before at(0, 0), which an empty picture does not have.
    if (image.width() <= 0 || image.height() <= 0) throw std::runtime_error("the picture is empty");

    // The surface borrows the pixels without copying them, so the image must outlive it. Freeing
    // the surface leaves them alone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&image.at(0, 0)), image.width(), image.height(), 32,
                                           image.width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    // The requested offset is ignored: the sink can just append, so its position is always the
    // size so far.
    sink.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    // The surface is tested first, so save is not called with a null one.
    if (!surface || save(surface.get(), &sink) != 0) throw std::runtime_error(IMG_GetError());
    return bytes;
}

}  // namespace

PixelRect Image::visibleBounds() const {
    // The box starts inside out, and a right edge still at -1 means that no visible pixel was
    // found.
    int left = _width, top = _height, right = -1, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Both edges belong to the box, so columns 3 to 7 give a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie within the picture, since at does not check its coordinates. A height of
// 0 copies nothing.
Image Image::cropped(const PixelRect& rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
    return part;
}

// Works in place in one pass. A filled pixel keeps alpha 0, so it cannot serve as a source for the
// next one, and the colour reaches one pixel out. Of the neighbours the most opaque wins; without
// a visible one the pixel becomes transparent black.
void Image::spreadEdgeColours() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a != 0) continue;
            Pixel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, _height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, _width - 1); ++nearX) {
                    if (at(nearX, nearY).a > strongest.a) strongest = at(nearX, nearY);
                }
            }
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// Rows are stored unfiltered. The adaptive filters save a tenth of the bytes, but double the time that the game spends
// decoding each picture as a screen opens, which is what a player waits for.
std::string Image::toPng() const {
    struct Writer {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        // Frees both structures on a normal return and on each throw below.
        ~Writer() { png_destroy_write_struct(&png, &info); }
    } writer;
    if (_width <= 0 || _height <= 0) throw std::runtime_error("the picture is empty");
    if (!writer.info) throw std::runtime_error("cannot write a PNG");

    // Built before the setjmp, like the writer, so that the throw after a jump still destroys
    // both.
    std::string bytes;
    // libpng reports its errors by jumping back here.
    if (setjmp(png_jmpbuf(writer.png))) throw std::runtime_error("cannot write a PNG");
    const auto append = [](png_structp png, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(writer.png, &bytes, append, nullptr);
    png_set_IHDR(writer.png, writer.info, _width, _height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(writer.png, writer.info);
    // A Pixel is four bytes in the order r, g, b, a, just as the header declares, so rows go out
    // without conversion.
    for (int y = 0; y < _height; ++y) png_write_row(writer.png, reinterpret_cast<png_const_bytep>(&at(0, y)));
    png_write_end(writer.png, writer.info);
    return bytes;
}

std::string Image::toJpeg() const {
    // The 0 tells SDL_image not to close the sink, which lives on the stack and has no close
    // function.
    return encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, JpegQuality); });
}

}  // namespace bake
