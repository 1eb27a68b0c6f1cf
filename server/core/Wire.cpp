/*
 * Packages become big-endian bytes here and are read back from them, with zlib compressing a long
 * body on the way out. The announced length counts the header as well as the body, so encoding
 * compresses first and measures afterwards, and decoding compares that length with all the bytes
 * it was given. Both report failure as an empty optional.
 */
#include "server/core/Wire.h"

#include <zlib.h>

#include "base/BufferTools.h"

namespace server {

namespace {

constexpr size_t LongestPlainBody = 512;
constexpr size_t LongestPackage = 32767;

std::optional<Bytes> deflated(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    // On entry `size` is the room available, the worst case for this input; compress() changes it
    // to the bytes really written, and the resize below cuts off the rest.
    if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK) return std::nullopt;
    packed.resize(size);
    return packed;
}

}  // namespace

Writer& Writer::raw(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) _buffer.WriteBytes(bytes);
    return *this;
}

Bytes Writer::bytes() const {
    const auto written = _buffer.written();
    return {written.begin(), written.end()};
}

int Package::announcedLength(const uint8_t* header) { return BufferTools::BigShortRead(header); }

std::optional<Package> Package::decode(std::span<const uint8_t> bytes) {
    // The size test must come first, since announcedLength() reads from the pointer without
    // knowing how much lies behind it.
    if (bytes.size() < HeaderSize || announcedLength(bytes.data()) != std::ssize(bytes)) return std::nullopt;
    ReadBuffer header(bytes.first(HeaderSize), IO_Endian::Big);
    header.Skip(sizeof(int16_t));
    // Braces evaluate from left to right, which is what puts the three shorts into command, status
    // and order.
    return Package{header.GetShort(), header.GetShort(), header.GetShort(), {bytes.begin() + HeaderSize, bytes.end()}};
}

std::optional<Bytes> Package::encode() const {
    const auto packed = body.size() > LongestPlainBody ? deflated(body) : std::nullopt;
    const Bytes& sent = packed ? *packed : body;
    const size_t length = HeaderSize + sent.size();
    // The length is sent as a signed 16-bit number, so anything longer would not survive the cast
    // below.
    if (length > LongestPackage) return std::nullopt;
    Writer out;
    return out.i16(static_cast<int>(length))
        .i16(command)
        .i16(status)
        .i16(order)
        .i8(packed.has_value())
        .raw(sent)
        .bytes();
}

}  // namespace server
