#include "net/RecvPackage.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr size_t InflateChunk = 3045;

// The growing bytes of a package that is being inflated.
class MyIStream {
public:
    void writeInternal(std::span<const uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    std::span<const uint8_t> bytes() const { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

// Appends what the zlib stream holds, up to its end or its first fault. False, as soon as it is seen, when the stream
// holds more than `room` bytes: a few bytes on the wire can stand for gigabytes.
bool inflateInto(MyIStream& out, std::span<const uint8_t> compressed, size_t room) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return true;
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::array<uint8_t, InflateChunk> chunk;
    bool fits = true;
    for (int result = Z_OK; result == Z_OK && fits;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = chunk.size() - stream.avail_out;
        fits = produced <= room;
        if (fits) out.writeInternal({chunk.data(), produced});
        room -= std::min(room, produced);
    }
    inflateEnd(&stream);
    return fits;
}

}  // namespace

RecvPackage::RecvPackage(std::span<const uint8_t> bytes, IO_Endian endian) : _buffer(bytes, endian) {
    _header = {_buffer.GetShort(), _buffer.GetShort(), _buffer.GetShort(), _buffer.GetShort(), _buffer.GetBool()};
    if (!_header.compressed) return;

    MyIStream whole;
    whole.writeInternal(bytes.first(PackageStruct::Size));
    _broken = !inflateInto(whole, bytes.subspan(PackageStruct::Size), LargestInflated - PackageStruct::Size);
    _buffer = ReadBuffer(_broken ? whole.bytes().first(PackageStruct::Size) : whole.bytes(), endian);
    _buffer.Skip(PackageStruct::Size);
    _header.length = static_cast<int>(_buffer.GetSize());
}
