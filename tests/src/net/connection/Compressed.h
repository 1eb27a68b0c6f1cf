#pragma once

#include <zlib.h>

#include "tests/support/LoopbackPeer.h"

// A package whose body is the zlib stream of `body`, with the compressed flag set.
inline Bytes compressedPackage(uint16_t command, const Bytes& body, uint16_t status = 0, uint16_t order = 0) {
    uLongf size = compressBound(body.size());
    Bytes stream(size);
    compress2(stream.data(), &size, body.data(), body.size(), Z_BEST_COMPRESSION);
    const size_t length = size + 9;
    Bytes bytes = {uint8_t(length / 256), uint8_t(length), uint8_t(command / 256), uint8_t(command),
                   uint8_t(status / 256), uint8_t(status), uint8_t(order / 256),   uint8_t(order),
                   1};
    bytes.insert(bytes.end(), stream.begin(), stream.begin() + size);
    return bytes;
}
