#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <jerror.h>
#include <libdeflate.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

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

// The largest side of a GL that draws in software, and the most that any is taken at.
constexpr uint32_t LargestSide = 1 << 14;
std::atomic<uint32_t> g_largestSide = LargestPictureSide;

bool fitsATexture(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= g_largestSide && height <= g_largestSide;
}

// The markers and offsets of a JPEG's header.
namespace jpeg {
constexpr uint8_t Mark = 0xFF, Start = 0xD8, Temporary = 0x01, FirstRestart = 0xD0, LastRestart = 0xD7;
constexpr uint8_t FirstFrame = 0xC0, LastFrame = 0xCF, HuffmanTable = 0xC4, Extension = 0xC8, ArithmeticTable = 0xCC;
constexpr size_t MarkerBytes = 2, LengthBytes = 2, HeightAt = 5, WidthAt = 7, SideBytes = 2;
}  // namespace jpeg

// The number in `count` bytes from `at`, the most significant first.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Room for `count` pixels, in huge pages where they can be had, that takes no memory until it is used.
void reserveRoom(Bitmap& bitmap, size_t count) {
    bitmap.pixels.reserve(count);
    preferHugePages(bitmap.pixels.data(), count * sizeof(Color));
}

// The pixels of such room, not yet set: they take memory only as they are written.
void makeRoom(Bitmap& bitmap, size_t count) {
    reserveRoom(bitmap, count);
    bitmap.pixels.resize(count);
}

// Straight RGBA in, premultiplied out: each colour times alpha, (x * a + 127) / 255 as Color's product has it,
// without dividing. `out` may be `in`, or lie before it.
void premultiplyRow(const uint8_t* in, uint8_t* out, int width) {
    constexpr size_t Red = 0, Green = 1, Blue = 2, Alpha = 3;
    const auto times = [](unsigned x, unsigned a) {
        const unsigned product = x * a + 128;
        return static_cast<uint8_t>((product + (product >> 8)) >> 8);
    };
    for (const uint8_t* end = in + static_cast<size_t>(width) * sizeof(Color); in != end;
         in += sizeof(Color), out += sizeof(Color)) {
        const uint8_t alpha = in[Alpha];
        const uint8_t red = times(in[Red], alpha), green = times(in[Green], alpha), blue = times(in[Blue], alpha);
        out[Red] = red, out[Green] = green, out[Blue] = blue, out[Alpha] = alpha;
    }
}

// The baker stores every row unfiltered, so that reading one of its PNGs is inflating the rows and premultiplying
// them, here in one pass over memory and at twice the speed of the general decoder. Any other PNG whose chunks hold
// together, and one whose rows are filtered, is left to that decoder; one whose data does not inflate is broken.
namespace png {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t LengthBytes = 4, TypeBytes = 4, CheckBytes = 4, SideBytes = 4;
constexpr uint8_t EightBits = 8, Rgba = 6, Unfiltered = 0;
// Deflate makes at most 1032 bytes of each.
constexpr size_t MostInflation = 1032;

struct Header {
    int width = 0, height = 0;
    size_t leastPixelBytes = 0;  // that the image data inflates to, of any kind and interlacing
    bool plain = false;          // RGBA of 8 bits a channel, not interlaced
    std::string compressed;      // the image data, from all its chunks

    // Whether the image data could hold the picture: no memory is taken for more.
    bool couldHold() const { return leastPixelBytes / MostInflation <= compressed.size(); }
};

// The bits of a pixel, by the colour type: grey, RGB, palette, grey and alpha, RGBA.
size_t channelsOf(uint8_t kind) {
    constexpr uint8_t Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4;
    switch (kind) {
        case Grey:
        case Palette: return 1;
        case GreyAlpha: return 2;
        case Rgb: return 3;
        case Rgba: return 4;
        default: return 0;
    }
}

// The header and the image data, from chunks that hold together up to the end.
std::optional<Header> readChunks(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    Header header;
    for (size_t at = Signature.size(); at + LengthBytes + TypeBytes + CheckBytes <= bytes.size();) {
        const size_t length = bigEndian(bytes, at, LengthBytes);
        const std::string_view type = bytes.substr(at + LengthBytes, TypeBytes);
        const size_t data = at + LengthBytes + TypeBytes;
        if (length > bytes.size() - data - CheckBytes) return std::nullopt;
        const std::string_view content = bytes.substr(data, length);
        // The header comes first, and only once.
        if ((type == "IHDR") != (at == Signature.size())) return std::nullopt;
        if (type == "IHDR") {
            // Then the compression, the filtering and the interlacing, whose only plain choice is 0.
            constexpr size_t HeaderBytes = 13, HeightAt = 4, DepthAt = 8, KindAt = 9;
            constexpr std::string_view PlainMethods("\0\0\0", 3);
            if (length != HeaderBytes) return std::nullopt;
            const uint32_t width = bigEndian(content, 0, SideBytes), height = bigEndian(content, HeightAt, SideBytes);
            if (!fitsATexture(width, height)) return std::nullopt;
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
            const auto depth = static_cast<uint8_t>(content[DepthAt]), kind = static_cast<uint8_t>(content[KindAt]);
            header.leastPixelBytes = size_t{width} * height * depth * channelsOf(kind) / 8;
            header.plain = depth == EightBits && kind == Rgba && content.substr(KindAt + 1) == PlainMethods;
        } else if (type == "IDAT") {
            header.compressed.append(content);
        } else if (type == "IEND") {
            return header;
        }
        at = data + length + CheckBytes;
    }
    return std::nullopt;
}

// Null for a picture that this reader leaves to the general decoder; `broken` where its data does not inflate to its
// rows, which no decoder could read.
std::optional<Bitmap> decodeUnfiltered(const Header& header, bool& broken) {
    broken = false;
    if (!header.plain) return std::nullopt;
    const size_t rowBytes = 1 + static_cast<size_t>(header.width) * sizeof(Color);
    const size_t count = static_cast<size_t>(header.width) * header.height;
    const size_t inflatedBytes = rowBytes * header.height;

    // The rows are inflated into the bitmap's own memory, each a filter byte longer than its pixels, and then moved
    // down into place; a pixel is never written before it has been read.
    Bitmap bitmap{header.width, header.height};
    makeRoom(bitmap, (inflatedBytes + sizeof(Color) - 1) / sizeof(Color));
    auto* const inflated = reinterpret_cast<uint8_t*>(bitmap.pixels.data());

    thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    size_t written = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), header.compressed.data(), header.compressed.size(), inflated,
                                   inflatedBytes, &written) != LIBDEFLATE_SUCCESS ||
        written != inflatedBytes) {
        broken = true;
        return std::nullopt;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = inflated + rowBytes * y;
        if (row[0] != Unfiltered) return std::nullopt;
        premultiplyRow(row + 1, inflated + static_cast<size_t>(y) * bitmap.width * sizeof(Color), bitmap.width);
    }
    bitmap.pixels.resize(count);
    return bitmap;
}

}  // namespace png

// A JPEG is decoded straight into the bitmap's memory as RGBA, in one pass.
namespace jpeg {

struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

enum class Outcome { Decoded, Unsupported, Broken };

// Where the data that a row needs is missing or spoilt, the decoder would go on with rows of its own making: a broken
// picture. (The end of the file alone is no such sign: the decoder reads ahead, and a file that lacks only its end
// marker has all its rows.)
bool isSpoilt(int message) {
    return message == JWRN_HIT_MARKER || message == JWRN_HUFF_BAD_CODE || message == JWRN_ARITH_BAD_CODE ||
           message == JWRN_MUST_RESYNC;
}

// At least a bit for each block of 8 x 8 pixels of the fullest component, as Huffman coding writes it, in a plain
// JPEG and in the first scan of a progressive one alike. Asked before any decoder takes memory for the picture: a
// progressive one keeps all of it while its scans come.
bool couldHold(std::string_view bytes, PixelSize size) {
    constexpr size_t BlockSide = 8, BitsInAByte = 8;
    const size_t blocks = ((size.width + BlockSide - 1) / BlockSide) * ((size.height + BlockSide - 1) / BlockSide);
    return blocks / BitsInAByte <= bytes.size();
}

// Nothing in this frame has a destructor to skip, so the decoder's errors may jump back into it. Unsupported: a kind
// that this decoder does not turn into RGBA, found before any of the data is read.
Outcome decodeInto(std::string_view bytes, jpeg_decompress_struct& decoder, Failure& failure, Bitmap& bitmap) {
    if (setjmp(failure.back))
        return failure.manager.msg_code == JERR_CONVERSION_NOTIMPL ? Outcome::Unsupported : Outcome::Broken;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return Outcome::Broken;
    // Before the decoder takes memory for the whole picture.
    if (!fitsATexture(decoder.image_width, decoder.image_height) ||
        !couldHold(bytes, {static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height)})) {
        return Outcome::Broken;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    if (!fitsATexture(decoder.output_width, decoder.output_height)) return Outcome::Broken;
    if (decoder.output_components != sizeof(Color)) return Outcome::Unsupported;

    bitmap.width = static_cast<int>(decoder.output_width);
    bitmap.height = static_cast<int>(decoder.output_height);
    // The rows take memory as they come, so that a body that breaks off early costs no more than it held.
    reserveRoom(bitmap, static_cast<size_t>(bitmap.width) * bitmap.height);
    while (decoder.output_scanline < decoder.output_height) {
        bitmap.pixels.resize(size_t{decoder.output_scanline + 1} * bitmap.width);
        auto* row = reinterpret_cast<JSAMPROW>(bitmap.pixels.data() + size_t{decoder.output_scanline} * bitmap.width);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return Outcome::Decoded;
}

Outcome decode(std::string_view bytes, Bitmap& bitmap) {
    jpeg_decompress_struct decoder{};
    Failure failure{};
    decoder.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<Failure*>(common->err)->back, 1);
    };
    failure.manager.emit_message = [](j_common_ptr common, int level) {
        constexpr int Warning = -1;
        if (level == Warning && isSpoilt(common->err->msg_code)) common->err->error_exit(common);
    };
    failure.manager.output_message = [](j_common_ptr) {};
    Outcome outcome = Outcome::Broken;
    {
        // Also when the bitmap's memory cannot be had.
        const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> destroyed(
            &decoder, jpeg_destroy_decompress);
        outcome = decodeInto(bytes, decoder, failure, bitmap);
    }
    if (outcome != Outcome::Decoded) bitmap = {};
    return outcome;
}

}  // namespace jpeg

}  // namespace

void prepareDecoders() {
    static std::once_flag decodersReady;
    std::call_once(decodersReady, [] {
        askWhatTheProcessorCanDo();
        SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

void askWhatTheProcessorCanDo() { SDL_HasSSE2(); }

void setLargestTexture(int side) {
    g_largestSide = std::clamp(static_cast<uint32_t>(std::max(side, 1)), uint32_t{1}, LargestSide);
}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    const auto bytes = files::read(file, files::Kind::Picture);
    return bytes ? decode(*bytes, file) : std::nullopt;
}

namespace {

// Pictures come as RGBA or, from a JPEG, RGB; those two are read directly, in one pass.
bool isRgb(const SDL_Surface& surface) { return surface.format->format == SDL_PIXELFORMAT_RGB24; }

// `count` rows of the surface from `top` on, as RGBA, with what its palette and colour key say.
Surface convertedRows(SDL_Surface& whole, int top, int count) {
    const Surface rows(
        SDL_CreateRGBSurfaceWithFormatFrom(static_cast<uint8_t*>(whole.pixels) + static_cast<ptrdiff_t>(top) * whole.pitch,
                                           whole.w, count, whole.format->BitsPerPixel, whole.pitch,
                                           whole.format->format),
        SDL_FreeSurface);
    if (!rows || (whole.format->palette && SDL_SetSurfacePalette(rows.get(), whole.format->palette) != 0)) {
        return Surface(nullptr, SDL_FreeSurface);
    }
    if (Uint32 key = 0; SDL_GetColorKey(&whole, &key) == 0) SDL_SetColorKey(rows.get(), SDL_TRUE, key);
    return Surface(SDL_ConvertSurfaceFormat(rows.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// `count` rows of an RGBA or RGB surface from `first` on, into the bitmap's rows from `to` on.
void copyRows(const SDL_Surface& from, int first, int count, Bitmap& bitmap, int to) {
    for (int y = 0; y < count; ++y) {
        const auto* row = static_cast<const uint8_t*>(from.pixels) + static_cast<ptrdiff_t>(first + y) * from.pitch;
        const auto out = bitmap.pixels.begin() + static_cast<ptrdiff_t>(to + y) * bitmap.width;
        if (isRgb(from)) {
            for (int x = 0; x < bitmap.width; ++x, row += 3) out[x] = Color{row[0], row[1], row[2]};
            continue;
        }
        premultiplyRow(row, reinterpret_cast<uint8_t*>(&*out), bitmap.width);
    }
}

std::optional<Bitmap> decodeEither(std::string_view bytes, const std::string& file) {
    // Only the two kinds of the package: SDL_image would try every kind that it knows.
    const bool isPng = bytes.starts_with(png::Signature);
    const bool isJpeg = bytes.size() >= jpeg::MarkerBytes && static_cast<uint8_t>(bytes[0]) == jpeg::Mark &&
                        static_cast<uint8_t>(bytes[1]) == jpeg::Start;
    if (!isPng && !isJpeg) {
        reportMissing(file, "not a PNG or JPEG");
        return std::nullopt;
    }
    // Either the file may hold the picture, and the general decoder may take memory for its size, or it is broken.
    bool mayHold = false;
    if (isPng) {
        const auto header = png::readChunks(bytes);
        bool broken = false;
        mayHold = header && header->couldHold();
        if (auto bitmap = mayHold ? png::decodeUnfiltered(*header, broken) : std::nullopt) return bitmap;
        mayHold = mayHold && !broken;
    } else {
        Bitmap bitmap;
        const jpeg::Outcome outcome = jpeg::decode(bytes, bitmap);
        if (outcome == jpeg::Outcome::Decoded) return bitmap;
        mayHold = outcome == jpeg::Outcome::Unsupported;
    }
    if (!mayHold) {
        reportMissing(file, "a broken picture");
        return std::nullopt;
    }

    prepareDecoders();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface surface(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()), SDL_FreeSurface);
    if (!surface) {
        reportMissing(file, IMG_GetError());
        return std::nullopt;
    }

    Bitmap bitmap{surface->w, surface->h};
    makeRoom(bitmap, static_cast<size_t>(bitmap.width) * bitmap.height);
    // Any other format, a palette's or grey, is converted a band of rows at a time: the whole picture converted at
    // once took a second copy of its size.
    constexpr int BandRows = 64;
    const bool isRead = surface->format->format == SDL_PIXELFORMAT_RGBA32 || isRgb(*surface);
    for (int top = 0; top < bitmap.height; top += BandRows) {
        const int rows = std::min(BandRows, bitmap.height - top);
        const Surface band = isRead ? Surface(nullptr, SDL_FreeSurface) : convertedRows(*surface, top, rows);
        if (!isRead && !band) {
            reportMissing(file, SDL_GetError());
            return std::nullopt;
        }
        copyRows(band ? *band : *surface, band ? 0 : top, rows, bitmap, top);
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, const std::string& file) {
    // A picture for which no memory can be had is broken, whatever thread decodes it.
    try {
        return decodeEither(bytes, file);
    } catch (const std::bad_alloc&) {
        reportMissing(file, "too large to decode");
        return std::nullopt;
    }
}

std::optional<PixelSize> Bitmap::sizeOf(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    // A texture of the size is made at once, and draws nothing when its picture cannot be decoded.
    const auto valid = [](uint32_t width, uint32_t height) -> std::optional<PixelSize> {
        if (!fitsATexture(width, height)) return std::nullopt;
        return PixelSize{static_cast<int>(width), static_cast<int>(height)};
    };

    // The first chunk of a PNG is its header, which starts with the width and the height.
    constexpr std::string_view PngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.starts_with(PngStart)) {
        constexpr size_t SizeAt = 16, IntBytes = 4;
        if (bytes.size() < SizeAt + 2 * IntBytes) return std::nullopt;
        return valid(bigEndian(bytes, SizeAt, IntBytes), bigEndian(bytes, SizeAt + IntBytes, IntBytes));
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
            return valid(bigEndian(bytes, at + jpeg::WidthAt, jpeg::SideBytes),
                         bigEndian(bytes, at + jpeg::HeightAt, jpeg::SideBytes));
        }
        at += jpeg::MarkerBytes + bigEndian(bytes, at + jpeg::MarkerBytes, jpeg::LengthBytes);
    }
    return std::nullopt;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace eng
