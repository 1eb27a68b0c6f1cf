/*
 * Decodes values in the buffer's byte order. Each getter obtains its bytes from take(), which
 * checks the range, moves the position and hands out null once the reader has failed. The getters
 * turn that null into zero or an empty string.
 */
#include "base/ReadBuffer.h"

#include <algorithm>

#include "base/BufferTools.h"

ReadBuffer::ReadBuffer(std::span<const uint8_t> bytes, IO_Endian endian) {
    SetEndian(endian);
    Attach(bytes.data(), bytes.size());
}

int8_t ReadBuffer::GetChar() {
    const uint8_t* bytes = take(sizeof(int8_t));
    return bytes ? static_cast<int8_t>(*bytes) : 0;
}

int16_t ReadBuffer::GetShort() {
    const uint8_t* bytes = take(sizeof(int16_t));
    if (!bytes) return 0;
    return isBigEndian() ? BufferTools::BigShortRead(bytes) : BufferTools::SmallShortRead(bytes);
}

int32_t ReadBuffer::GetInt() {
    const uint8_t* bytes = take(sizeof(int32_t));
    if (!bytes) return 0;
    return isBigEndian() ? BufferTools::BigIntRead(bytes) : BufferTools::SmallIntRead(bytes);
}

float ReadBuffer::GetFloat() {
    const uint8_t* bytes = take(sizeof(float));
    if (!bytes) return 0;
    return isBigEndian() ? BufferTools::BigFloatRead(bytes) : BufferTools::SmallFloatRead(bytes);
}

std::string ReadBuffer::GetString() {
    int length = GetChar();
    // In big-endian order the bytes FF 01 2C announce 300 bytes of text: FF is the mark -1, and 01
    // 2C the length. Any other negative length fails the reader.
    if (length == LongStringMark) length = GetShort();
    if (length < 0) fail();
    const uint8_t* bytes = take(length);
    if (!bytes) return {};
    return {bytes, std::find(bytes, bytes + length, 0)};
}

size_t ReadBuffer::remaining() const { return failed() || _pos > _block.size() ? 0 : _block.size() - _pos; }

const uint8_t* ReadBuffer::take(size_t count) {
    // Comparing with what remains, instead of adding to the position, cannot overflow. A refused
    // read leaves the position where it was.
    if (count > remaining()) fail();
    if (failed()) return nullptr;
    const uint8_t* bytes = GetCurAddr();
    _pos += count;
    return bytes;
}
