/*
 * Builds a request in one buffer: the constructor leaves room for the header, the body is written
 * behind it, and the header is filled in last, when the length is known.
 */
#include "net/SendPackage.h"

SendPackage::SendPackage(size_t capacity, IO_Endian endian) : _buffer(capacity, endian) {
    _buffer.Skip(PackageStruct::Size);
}

void SendPackage::SetPackageInfo(const PackageStruct& header) {
    _header = header;
    _header.compressed = false;
}

std::span<const uint8_t> SendPackage::GetData() {
    _header.length = static_cast<int>(GetDataSize());
    size_t offset = 0;
    // The four fields land at offsets 0, 2, 4 and 6.
    for (int16_t field : {static_cast<int16_t>(_header.length), _header.command, _header.status, _header.order}) {
        _buffer.Write(offset, field);
        offset += sizeof field;
    }
    return _buffer.written();
}

void SendPackage::CloneSelf(SendPackage& target) {
    const auto bytes = GetData();
    target._buffer.Attach(bytes.data(), bytes.size());
    target._buffer.SetPos(bytes.size());
    target.SetPackageInfo(_header);
}
