#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"

namespace eng {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

size_t g_totalBytes = 0;

size_t bytesOf(const Bitmap& bitmap) { return static_cast<size_t>(bitmap.width) * bitmap.height * sizeof(Color); }

struct Cached {
    Ref<Texture> texture;
    uint64_t lastAsked = 0;  // in asks of the cache
};
using Cache = std::map<std::string, Cached>;

// A failed file keeps a null entry, so that it is not tried again every frame.
Cache& cache() {
    static auto* entries = new Cache;
    return *entries;
}

uint64_t g_asks = 0;

Ref<Texture> asked(Cached& cached) {
    cached.lastAsked = ++g_asks;
    return cached.texture;
}

bool onlyCached(const Cached& cached) { return !cached.texture || cached.texture->referenceCount() == 1; }

Ref<Texture> remember(const std::string& file, std::optional<Bitmap> bitmap) {
    const auto [entry, isNew] = cache().try_emplace(file);
    if (isNew && bitmap) entry->second.texture = make<Texture>(std::move(*bitmap));
    return asked(entry->second);
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    static std::once_flag decodersReady;  // their set-up is not safe from several threads
    std::call_once(decodersReady, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        reportMissing(file, IMG_GetError());
        return std::nullopt;
    }

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(Bitmap bitmap)
    : _bitmap(std::move(bitmap)),
      _opaque(!_bitmap.pixels.empty() && std::ranges::all_of(_bitmap.pixels, [](Color c) { return c.a == 255; })) {
    g_totalBytes += bytesOf(_bitmap);
}

Texture::~Texture() {
    g_totalBytes -= bytesOf(_bitmap);
    if (_handle) glDeleteTextures(1, &_handle);
}

void Texture::setRepeating(bool repeating) {
    _repeating = repeating;
    _parametersChanged = true;
}

void Texture::setSmooth(bool smooth) {
    _smooth = smooth;
    _parametersChanged = true;
}

void Texture::write(int x, int y, const Bitmap& patch) {
    _opaque = false;
    if (_handle) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
        return;
    }
    _bitmap.pixels.resize(static_cast<size_t>(width()) * height(), Color::Clear);
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                    _bitmap.pixels.begin() + (y + row) * width() + x);
    }
}

unsigned Texture::bind() {
    const bool isNew = _handle == 0;
    if (isNew) glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (isNew) {
        const auto pixels = std::exchange(_bitmap.pixels, {});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
    }
    if (std::exchange(_parametersChanged, false)) {
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, _smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, wrap, _repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    return _handle;
}

size_t Texture::totalBytes() { return g_totalBytes; }

namespace textures {

Ref<Texture> get(const std::string& file) {
    const auto found = cache().find(file);
    return found != cache().end() ? asked(found->second) : remember(file, Bitmap::load(file));
}

void prefetch(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        if (!cache().contains(file) && std::ranges::find(missing, file) == missing.end()) missing.push_back(file);
    }
    if (missing.size() < 2) return;  // one file gains nothing from a thread of its own

    std::vector<std::future<std::optional<Bitmap>>> decoded;
    for (auto file = missing.begin() + 1; file != missing.end(); ++file) {
        decoded.push_back(std::async(std::launch::async, [name = *file] { return Bitmap::load(name); }));
    }
    remember(missing.front(), Bitmap::load(missing.front()));
    for (size_t index = 0; index < decoded.size(); ++index) remember(missing[index + 1], decoded[index].get());
}

void loadInBackground(const std::string& file, std::function<void(Texture*)> done) {
    const auto found = cache().find(file);
    if (found != cache().end()) {
        runInBackground([] {}, [texture = asked(found->second), done] { done(texture); });
        return;
    }
    auto bitmap = std::make_shared<std::optional<Bitmap>>();
    runInBackground([bitmap, file] { *bitmap = Bitmap::load(file); },
                    [bitmap, file, done] { done(remember(file, std::move(*bitmap))); });
}

void dropUnused() {
    std::erase_if(cache(), [](const auto& entry) { return onlyCached(entry.second); });
}

void keepWithin(size_t bytes) {
    if (g_totalBytes <= bytes) return;
    std::vector<Cache::iterator> unused;
    for (auto entry = cache().begin(); entry != cache().end(); ++entry) {
        if (entry->second.texture && onlyCached(entry->second)) unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](Cache::iterator entry) { return entry->second.lastAsked; });
    for (const Cache::iterator entry : unused) {
        if (g_totalBytes <= bytes) break;
        cache().erase(entry);
    }
}

void clear() { cache().clear(); }

}  // namespace textures
}  // namespace eng
