#pragma once

#include "base/ReadBuffer.h"
#include "net/PackageStruct.h"

// One reply or push as received, its body already inflated.
class RecvPackage {
public:
    // The most that a package may hold once inflated, header included: what the connection's thread reads into its
    // buffer, a little over three times the longest package on the wire.
    static constexpr size_t LargestInflated = 102400;

    // A compressed body that is corrupt gives what could be inflated, so the reply still reaches its handler. One that
    // would inflate past the largest size gives a broken package with an empty body.
    explicit RecvPackage(std::span<const uint8_t> bytes, IO_Endian endian = IO_Endian::Big);

    // Whether the body inflated past the largest size: such a package is refused, as a bad length is.
    bool isBroken() const { return _broken; }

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
    bool _broken = false;
};
