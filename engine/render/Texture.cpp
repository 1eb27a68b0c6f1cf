#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"

namespace eng {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A decoded picture takes megabytes that have never been touched, and taking them a page at a time cost as much as
// the decoding itself. Asked of a block before it is first written, huge pages cut that to a fraction.
void preferHugePages(void* block, size_t bytes) {
    constexpr uintptr_t HugePage = uintptr_t{2} << 20;
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1), end = (start + bytes) & ~(HugePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// The decoders' own surfaces are taken the same way. These wrap the C library's functions, with which SDL starts, so
// blocks from before and after mix freely.
void* sdlMalloc(size_t bytes) {
    constexpr size_t Large = size_t{4} << 20;
    void* block = std::malloc(bytes);
    if (block && bytes >= Large) preferHugePages(block, bytes);
    return block;
}
void* sdlCalloc(size_t count, size_t size) { return std::calloc(count, size); }
void* sdlRealloc(void* block, size_t bytes) { return std::realloc(block, bytes); }
void sdlFree(void* block) { std::free(block); }

// On the main thread, before a loader thread decodes.
void prepareDecoders() {
    static std::once_flag decodersReady;
    std::call_once(decodersReady, [] {
        askWhatTheProcessorCanDo();
        SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

// The markers and offsets of a JPEG's header.
namespace jpeg {
constexpr uint8_t Mark = 0xFF, Start = 0xD8, Temporary = 0x01, FirstRestart = 0xD0, LastRestart = 0xD7;
constexpr uint8_t FirstFrame = 0xC0, LastFrame = 0xCF, HuffmanTable = 0xC4, Extension = 0xC8, ArithmeticTable = 0xCC;
constexpr size_t MarkerBytes = 2, LengthBytes = 2, HeightAt = 5, WidthAt = 7, SideBytes = 2;
}  // namespace jpeg

size_t g_totalBytes = 0;

size_t bytesOf(const Bitmap& bitmap) { return static_cast<size_t>(bitmap.width) * bitmap.height * sizeof(Color); }

bool hasNoSeeThroughPixel(const Bitmap& bitmap) {
    return !bitmap.pixels.empty() && std::ranges::all_of(bitmap.pixels, [](Color c) { return c.a == 255; });
}

struct Cached {
    Ref<Texture> texture;
    uint64_t lastAsked = 0;  // in asks of the cache
    bool loading = false;
    bool shownSoon = false;     // asked for by what is to be drawn, not only loaded ahead
    bool uploadsAhead = false;  // loaded ahead for a screen likely to open next, and uploaded as it arrives
    Urgency urgency;            // of the decoding, which is urgent once the texture is to be shown soon
    std::vector<std::function<void(Texture*)>> waiting;  // for the texture to be ready
};
using Cache = std::map<std::string, Cached>;

// A failed file keeps a null entry, so that it is not tried again every frame.
Cache& cache() {
    static auto* entries = new Cache;
    return *entries;
}

uint64_t g_asks = 0;
int g_awaited = 0;  // textures loading that are to be shown soon
bool g_uploadsOnArrival = false;

Ref<Texture> asked(Cached& cached, bool toShow) {
    cached.lastAsked = ++g_asks;
    if (toShow && cached.loading && !std::exchange(cached.shownSoon, true)) {
        ++g_awaited;
        makeUrgent(cached.urgency);
    }
    return cached.texture;
}

bool onlyCached(const Cached& cached) {
    return !cached.loading && (!cached.texture || cached.texture->referenceCount() == 1);
}

void finishLoading(const std::string& file, Texture& texture, std::optional<Bitmap> bitmap, bool opaque) {
    const bool decoded = bitmap.has_value();
    texture.receive(std::move(bitmap), opaque);
    const auto entry = cache().find(file);
    if (entry == cache().end() || !std::exchange(entry->second.loading, false)) return;
    const bool uploads = std::exchange(entry->second.uploadsAhead, false);
    if (std::exchange(entry->second.shownSoon, false)) {
        --g_awaited;
        if (g_uploadsOnArrival) texture.bind();
    } else if (uploads && decoded && g_uploadsOnArrival) {
        texture.bind();
    }
    // A picture that cannot be decoded is not asked for again, but what holds it already draws it clear.
    if (!decoded) entry->second.texture = nullptr;
    for (const auto& done : std::exchange(entry->second.waiting, {})) done(decoded ? &texture : nullptr);
}

Ref<Texture> load(const std::string& file, bool toShow) {
    prepareDecoders();
    Cached& cached = cache()[file];
    auto bytes = files::read(file);
    const auto size = bytes ? Bitmap::sizeOf(*bytes) : std::nullopt;
    if (!size) {
        if (bytes) reportMissing(file, "not a picture");
        return asked(cached, toShow);
    }

    cached.texture = make<Texture>(*size);
    cached.loading = true;
    cached.urgency = std::make_shared<std::atomic<bool>>(false);
    struct Decoding {
        std::string bytes;
        std::optional<Bitmap> bitmap;
        bool opaque = false;
    };
    auto decoding = std::make_shared<Decoding>(std::move(*bytes));
    const auto decode = [decoding, file] {
        decoding->bitmap = Bitmap::decode(decoding->bytes, file);
        decoding->opaque = decoding->bitmap && hasNoSeeThroughPixel(*decoding->bitmap);
    };
    runInBackground(
        decode,
        [decoding, file, texture = cached.texture] {
            finishLoading(file, *texture, std::move(decoding->bitmap), decoding->opaque);
        },
        cached.urgency);
    return asked(cached, toShow);
}

Ref<Texture> find(const std::string& file, bool toShow) {
    const auto found = cache().find(file);
    return found != cache().end() ? asked(found->second, toShow) : load(file, toShow);
}

}  // namespace

void askWhatTheProcessorCanDo() { SDL_HasSSE2(); }

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    const auto bytes = files::read(file);
    return bytes ? decode(*bytes, file) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, const std::string& file) {
    prepareDecoders();

    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // Pictures come as RGBA or, from a JPEG, RGB; those two are read directly, in one pass.
    const auto isRead = [](Uint32 format) {
        return format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24;
    };
    if (surface && !isRead(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        reportMissing(file, IMG_GetError());
        return std::nullopt;
    }

    Bitmap bitmap{surface->w, surface->h};
    const size_t count = static_cast<size_t>(bitmap.width) * bitmap.height;
    bitmap.pixels.reserve(count);
    preferHugePages(bitmap.pixels.data(), count * sizeof(Color));
    bitmap.pixels.resize(count);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        const auto out = bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * bitmap.width;
        if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
            for (int x = 0; x < bitmap.width; ++x, row += 3) out[x] = Color{row[0], row[1], row[2]};
            continue;
        }
        std::transform(reinterpret_cast<const Color*>(row), reinterpret_cast<const Color*>(row) + bitmap.width, out,
                       [](Color pixel) {
                           return pixel.a == 255 ? pixel : pixel * Color{pixel.a, pixel.a, pixel.a};
                       });
    }
    return bitmap;
}

std::optional<PixelSize> Bitmap::sizeOf(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    const auto bigEndian = [&](size_t at, int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byte(at + i);
        return value;
    };
    const auto valid = [](PixelSize size) {
        return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
    };

    // The first chunk of a PNG is its header, which starts with the width and the height.
    constexpr std::string_view PngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.starts_with(PngStart)) {
        constexpr size_t SizeAt = 16, IntBytes = 4;
        if (bytes.size() < SizeAt + 2 * IntBytes) return std::nullopt;
        return valid({bigEndian(SizeAt, IntBytes), bigEndian(SizeAt + IntBytes, IntBytes)});
    }

    // A JPEG is a run of segments, each after a marker byte, most with a length; a frame's holds the height and then
    // the width.
    if (bytes.size() < jpeg::MarkerBytes || byte(0) != jpeg::Mark || byte(1) != jpeg::Start) return std::nullopt;
    for (size_t at = jpeg::MarkerBytes; at + jpeg::MarkerBytes + jpeg::LengthBytes <= bytes.size();) {
        if (byte(at) != jpeg::Mark) return std::nullopt;
        const uint8_t marker = byte(at + 1);
        if (marker == jpeg::Mark) {  // a fill byte
            ++at;
            continue;
        }
        const bool standsAlone =
            marker == jpeg::Temporary || (marker >= jpeg::FirstRestart && marker <= jpeg::LastRestart);
        if (standsAlone) {
            at += jpeg::MarkerBytes;
            continue;
        }
        const bool isFrame = marker >= jpeg::FirstFrame && marker <= jpeg::LastFrame && marker != jpeg::HuffmanTable &&
                             marker != jpeg::Extension && marker != jpeg::ArithmeticTable;
        if (isFrame) {
            if (at + jpeg::WidthAt + jpeg::SideBytes > bytes.size()) return std::nullopt;
            return valid(
                {bigEndian(at + jpeg::WidthAt, jpeg::SideBytes), bigEndian(at + jpeg::HeightAt, jpeg::SideBytes)});
        }
        at += jpeg::MarkerBytes + static_cast<size_t>(bigEndian(at + jpeg::MarkerBytes, jpeg::LengthBytes));
    }
    return std::nullopt;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)), _opaque(hasNoSeeThroughPixel(_bitmap)) {
    g_totalBytes += bytesOf(_bitmap);
}

Texture::Texture(PixelSize size) : Texture(Bitmap{size.width, size.height}) { _ready = false; }

void Texture::receive(std::optional<Bitmap> bitmap, bool opaque) {
    const bool fits = bitmap && bitmap->width == width() && bitmap->height == height();
    if (fits) {
        _bitmap.pixels = std::move(bitmap->pixels);
    } else {
        _bitmap.pixels.assign(static_cast<size_t>(width()) * height(), Color::Clear);
    }
    _opaque = fits && opaque;
    _ready = true;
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

Ref<Texture> get(const std::string& file) { return find(file, true); }

void prefetch(const std::vector<std::string>& files) {
    for (const std::string& file : files) find(file, true);
}

void loadInBackground(const std::string& file, std::function<void(Texture*)> done) {
    const Ref<Texture> texture = find(file, false);
    if (texture && !texture->isReady()) {
        cache()[file].waiting.push_back(std::move(done));
    } else {
        runInBackground([] {}, [texture, done] { done(texture.get()); });
    }
}

void loadAhead(const std::string& file, std::function<void(Texture*)> done) {
    const bool isNew = !cache().contains(file);
    loadInBackground(
        file, done ? std::move(done) : [](Texture*) {});
    const auto entry = cache().find(file);
    if (isNew && entry != cache().end() && entry->second.loading) entry->second.uploadsAhead = true;
}

bool isAwaited() { return g_awaited > 0; }

void uploadOnArrival(bool upload) { g_uploadsOnArrival = upload; }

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

// Once the loader threads have stopped.
void clear() {
    cache().clear();
    g_awaited = 0;
}

}  // namespace textures
}  // namespace eng
