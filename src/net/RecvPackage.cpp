#include "net/RecvPackage.h"

#define ZLIB_CONST
#include <zlib.h>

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

// Appends what the zlib stream holds, up to its end or its first fault.
void inflateInto(MyIStream& out, std::span<const uint8_t> compressed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return;
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::array<uint8_t, InflateChunk> chunk;
    for (int result = Z_OK; result == Z_OK;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        out.writeInternal({chunk.data(), chunk.size() - stream.avail_out});
    }
    inflateEnd(&stream);
}

}  // namespace

RecvPackage::RecvPackage(std::span<const uint8_t> bytes, IO_Endian endian) : _buffer(bytes, endian) {
    _header = {_buffer.GetShort(), _buffer.GetShort(), _buffer.GetShort(), _buffer.GetShort(), _buffer.GetBool()};
    if (!_header.compressed) return;

    MyIStream whole;
    whole.writeInternal(bytes.first(PackageStruct::Size));
    inflateInto(whole, bytes.subspan(PackageStruct::Size));
    _buffer = ReadBuffer(whole.bytes(), endian);
    _buffer.Skip(PackageStruct::Size);
    _header.length = static_cast<int>(_buffer.GetSize());
}
