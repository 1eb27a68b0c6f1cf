#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

namespace eng {

// A bitmap on the GPU. It is uploaded when first drawn, so it can be made without a window.
class Texture : public Object {
public:
    // A bitmap without pixels makes a texture of that size to draw into.
    explicit Texture(Bitmap bitmap);
    // One of that size whose pixels come later, through receive(). Until then it is not drawn.
    explicit Texture(PixelSize size);
    ~Texture() override;

    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }
    // False while the pixels are still being decoded, and for good when they could not be.
    bool isReady() const { return _ready; }
    // The decoded pixels, of the size given, and whether they are all opaque. A picture that could not be decoded is
    // a missing one: the texture takes no memory for its size, is never uploaded and draws nothing.
    void receive(std::optional<Bitmap> bitmap, bool opaque);
    bool isBroken() const { return _broken; }
    // True when no pixel lets anything through, so drawing it need not blend.
    bool isOpaque() const { return _opaque; }

    void setRepeating(bool repeating);
    void setSmooth(bool smooth);
    // Replaces the pixels from (x, y) on.
    void write(int x, int y, const Bitmap& patch);

    // The GL name, uploading the texture if that has not happened yet. Leaves it bound.
    unsigned bind();
    bool isUploaded() const { return _handle != 0; }

    // The size of all textures alive.
    static size_t totalBytes();

private:
    Bitmap _bitmap;
    size_t _bytes;  // counted in totalBytes()
    unsigned _handle = 0;
    bool _ready = true;
    bool _broken = false;
    bool _opaque;
    bool _repeating = false;
    bool _smooth = true;
    bool _parametersChanged = true;
};

// The texture cache, by file name.
namespace textures {

// Null for a file that is missing or not a picture. A texture new to the cache is decoded on a loader thread, side by
// side with the others that a screen asks for, and is drawn once it is ready.
Ref<Texture> get(const std::string& file);
// Starts decoding those of the files that are not yet cached.
void prefetch(const std::vector<std::string>& files);
// `done` always runs, on the main thread and in a later frame, once the texture is ready; with null on failure.
void loadInBackground(const std::string& file, std::function<void(Texture*)> done);
// As loadInBackground(), for a screen that is likely to open next: where textures upload on arrival, one new to the
// cache is uploaded soon after it is decoded, so that the screen finds it ready to draw.
void loadAhead(const std::string& file, std::function<void(Texture*)> done = {});
// As loadAhead(), and the texture stays in the cache for the rest of the run, whoever holds it: for what shows often
// and should show at once.
void keep(const std::string& file);
// Whether a texture that something is to draw is still being decoded; one loaded ahead in the background is not.
bool isAwaited();
// Has a texture that is to be shown soon uploaded as soon as it is decoded, rather than when first drawn, so that the
// uploads of a screen's pictures are spread over the frames that wait for them. Only where the main thread has a GL
// context.
void uploadOnArrival(bool upload);
// Uploads what was loaded ahead and has been decoded since, the oldest first, a few megabytes a frame. The director
// calls it every frame.
void uploadSomeAhead();
// Forgets the textures that only the cache holds.
void dropUnused();
// Forgets textures that only the cache holds, those asked for longest ago first, until all alive take at most
// `bytes`.
void keepWithin(size_t bytes);
void clear();

}  // namespace textures
}  // namespace eng
