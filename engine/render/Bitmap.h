#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// Every picture of the package has this many pixels to a design point.
inline constexpr float PixelsPerPoint = 2;

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Pixels that a decoder is about to write: made without a value, so that room for a picture takes no memory until it
// is written, and a picture found broken part of the way costs no more than was written.
template <class T>
struct Unfilled : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Unfilled<U>;
    };
    Unfilled() = default;
    template <class U>
    Unfilled(const Unfilled<U>&) noexcept {}
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

// Pixels in memory: premultiplied, top row first. Grown without a value, they are not set.
struct Bitmap {
    using Pixels = std::vector<Color, Unfilled<Color>>;

    int width = 0;
    int height = 0;
    Pixels pixels;

    // Decodes a PNG or JPEG of the package, on any thread. One that is missing or broken is reported.
    static std::optional<Bitmap> load(const std::string& file);
    // The same from the file's bytes; `file` names it in the report.
    static std::optional<Bitmap> decode(std::string_view bytes, const std::string& file);
    // A PNG's or JPEG's size from its header, without decoding it.
    static std::optional<PixelSize> sizeOf(std::string_view bytes);
    bool savePng(const std::string& path) const;
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// SDL works out what the processor can do when first asked, and not safely from two threads at once: a loader thread
// making a surface and the sound thread choosing its sample converters, which then had none for the rest of the run,
// so that no sound would open. Asked first on the main thread, before either starts.
void askWhatTheProcessorCanDo();

// The longest side of a picture that the game takes, whatever more the GL could hold: twice the package's longest
// (1,920 pixels) and more than any screen shows, what a phone's GL commonly holds, and a texture of 64 MB, as large as
// the largest picture file that is read.
inline constexpr int LargestPictureSide = 1 << 12;
// The longest side that a picture may have (at most 16,384; LargestPictureSide until it is set): the view sets the
// GL's largest texture, or LargestPictureSide if that is less. A picture with a longer side is broken before it is
// decoded.
void setLargestTexture(int side);

// Readies the decoders; on the main thread, before a loader thread decodes.
void prepareDecoders();

}  // namespace eng
