#pragma once

#include "base/ReadBuffer.h"
#include "net/PackageStruct.h"

// One reply or push as received, its body already inflated.
class RecvPackage {
public:
    // A compressed body that is corrupt gives what could be inflated, so the reply still reaches its handler.
    explicit RecvPackage(std::span<const uint8_t> bytes, IO_Endian endian = IO_Endian::Big);

    int GetCommand() const { return _header.command; }
    int GetStatus() const { return _header.status; }
    int GetOrder() const { return _header.order; }
    const PackageStruct& header() const { return _header; }

    // The reader, which starts at the body.
    ReadBuffer& GetBuffer() { return _buffer; }
    size_t GetDataSize() const { return PackageStruct::Size + _buffer.GetPos(); }

private:
    ReadBuffer _buffer;
    PackageStruct _header;
};
