#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// Every picture of the package has this many pixels to a design point.
inline constexpr float PixelsPerPoint = 2;

// Pixels in memory: premultiplied, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    // Decodes a PNG or JPEG of the package, on any thread. One that is missing or broken is reported.
    static std::optional<Bitmap> load(const std::string& file);
    bool savePng(const std::string& path) const;
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A bitmap on the GPU. It is uploaded when first drawn, so it can be made without a window.
class Texture : public Object {
public:
    // A bitmap without pixels makes a texture of that size to draw into.
    explicit Texture(Bitmap bitmap);
    ~Texture() override;

    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }
    // True when no pixel lets anything through, so drawing it need not blend.
    bool isOpaque() const { return _opaque; }

    void setRepeating(bool repeating);
    void setSmooth(bool smooth);
    // Replaces the pixels from (x, y) on.
    void write(int x, int y, const Bitmap& patch);

    // The GL name, uploading the texture if that has not happened yet. Leaves it bound.
    unsigned bind();

    // The size of all textures alive.
    static size_t totalBytes();

private:
    Bitmap _bitmap;
    unsigned _handle = 0;
    bool _opaque;
    bool _repeating = false;
    bool _smooth = true;
    bool _parametersChanged = true;
};

// The texture cache, by file name.
namespace textures {

// Null for a file that is missing or broken.
Ref<Texture> get(const std::string& file);
// Decodes those of the files that are not yet cached side by side, on as many threads, and caches them: a screen's
// sheets cost it the slowest file's time rather than the sum.
void prefetch(const std::vector<std::string>& files);
// Decodes on a loader thread. `done` always runs, on the main thread and in a later frame, with null on failure.
void loadInBackground(const std::string& file, std::function<void(Texture*)> done);
// Forgets the textures that only the cache holds.
void dropUnused();
// Forgets textures that only the cache holds, those asked for longest ago first, until all alive take at most
// `bytes`.
void keepWithin(size_t bytes);
void clear();

}  // namespace textures
}  // namespace eng
