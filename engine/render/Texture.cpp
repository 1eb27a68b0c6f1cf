#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"

namespace eng {
namespace {

size_t g_totalBytes = 0;

size_t bytesOf(const Bitmap& bitmap) { return static_cast<size_t>(bitmap.width) * bitmap.height * sizeof(Color); }

bool hasNoSeeThroughPixel(const Bitmap& bitmap) {
    return !bitmap.pixels.empty() && std::ranges::all_of(bitmap.pixels, [](Color c) { return c.a == 255; });
}

struct Cached {
    Ref<Texture> texture;
    uint64_t lastAsked = 0;  // in asks of the cache
    bool loading = false;
    bool kept = false;          // for the rest of the run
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

// Decoded pictures loaded ahead for the next screen, by file, to be uploaded a few a frame: all at once, they held up
// the frames of the screen that loaded them.
std::deque<std::string> g_uploadsAhead;

uint64_t g_asks = 0;
// A failed file's null entry is kept for as many files as the game has pictures (some 1,100 files and 500 frames), and
// for names as long as theirs (65 bytes at most), not for as many or as long as a script can name: past either bound
// they are forgotten, and one still asked for is tried again.
constexpr size_t FailuresKept = 4096;
constexpr size_t FailedBytesKept = size_t{1} << 20;
size_t g_failures = 0;  // since they were last forgotten
size_t g_failedBytes = 0;  // of their names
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
    return !cached.loading && !cached.kept && (!cached.texture || cached.texture->referenceCount() == 1);
}

void finishLoading(const std::string& file, Texture& texture, std::optional<Bitmap> bitmap, bool opaque) {
    const bool decoded = bitmap.has_value();
    texture.receive(std::move(bitmap), opaque);
    const auto entry = cache().find(file);
    if (entry == cache().end() || !std::exchange(entry->second.loading, false)) return;
    const bool uploads = std::exchange(entry->second.uploadsAhead, false);
    if (std::exchange(entry->second.shownSoon, false)) {
        --g_awaited;
        if (g_uploadsOnArrival && decoded) texture.bind();
    } else if (uploads && decoded && g_uploadsOnArrival) {
        g_uploadsAhead.push_back(file);
    }
    // A picture that cannot be decoded is not asked for again, and what holds it already draws nothing.
    if (!decoded) entry->second.texture = nullptr;
    for (const auto& done : std::exchange(entry->second.waiting, {})) done(decoded ? &texture : nullptr);
}

Ref<Texture> load(const std::string& file, bool toShow) {
    prepareDecoders();
    if (g_failures >= FailuresKept || g_failedBytes > FailedBytesKept) {
        std::erase_if(cache(), [](const auto& entry) { return !entry.second.texture && onlyCached(entry.second); });
        g_failures = 0;
        g_failedBytes = 0;
    }
    Cached& cached = cache()[file];
    auto bytes = files::read(file, files::Kind::Picture);
    const auto size = bytes ? Bitmap::sizeOf(*bytes) : std::nullopt;
    if (!size) {
        if (bytes) reportMissing(file, "not a picture");
        ++g_failures;
        g_failedBytes += file.size();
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

Texture::Texture(Bitmap bitmap)
    : _bitmap(std::move(bitmap)), _bytes(bytesOf(_bitmap)), _opaque(hasNoSeeThroughPixel(_bitmap)) {
    g_totalBytes += _bytes;
}

Texture::Texture(PixelSize size) : Texture(Bitmap{size.width, size.height}) { _ready = false; }

void Texture::receive(std::optional<Bitmap> bitmap, bool opaque) {
    if (!bitmap || bitmap->width != width() || bitmap->height != height()) {
        g_totalBytes -= std::exchange(_bytes, 0);
        _broken = true;
        return;
    }
    _bitmap.pixels = std::move(bitmap->pixels);
    _opaque = opaque;
    _ready = true;
}

Texture::~Texture() {
    g_totalBytes -= _bytes;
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
    if (_broken) return;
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

void keep(const std::string& file) {
    loadAhead(file);
    if (const auto entry = cache().find(file); entry != cache().end()) entry->second.kept = true;
}

bool isAwaited() { return g_awaited > 0; }

void uploadOnArrival(bool upload) { g_uploadsOnArrival = upload; }

void uploadSomeAhead() {
    constexpr size_t BytesAFrame = size_t{2} << 20;  // some 2 ms on software GL
    for (size_t uploaded = 0; uploaded < BytesAFrame && !g_uploadsAhead.empty(); g_uploadsAhead.pop_front()) {
        const auto entry = cache().find(g_uploadsAhead.front());
        Texture* texture = entry != cache().end() ? entry->second.texture.get() : nullptr;
        if (!texture || !texture->isReady() || texture->isUploaded()) continue;
        texture->bind();
        uploaded += static_cast<size_t>(texture->width()) * texture->height() * sizeof(Color);
    }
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

// Once the loader threads have stopped.
void clear() {
    cache().clear();
    g_uploadsAhead.clear();
    g_awaited = 0;
}

}  // namespace textures
}  // namespace eng
