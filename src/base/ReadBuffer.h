#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "base/IOBuffer.h"

// Reads values from a block. A read that would leave the block gives zero, as does every later one, and
// `failed()` stays true: a parser reads straight through and its caller checks once at the end.
class ReadBuffer : public IOBuffer {
public:
    using IOBuffer::IOBuffer;
    // A reader over a copy of the bytes.
    ReadBuffer(std::span<const uint8_t> bytes, IO_Endian endian);

    int8_t GetChar();
    bool GetBool() { return GetChar() != 0; }
    int16_t GetShort();
    int32_t GetInt();
    float GetFloat();
    // The text ends at a zero byte, if it holds one; the position passes all of its bytes.
    std::string GetString();

    void Skip(size_t count) { take(count); }
    // How many bytes can still be read.
    size_t remaining() const;

private:
    // The next `count` bytes, or null when they are not there.
    const uint8_t* take(size_t count);
};

// Reads a counted list: `readList(body, body.GetShort(), readRow)`. Gives nothing and fails the reader when the
// count is negative or more than the remaining bytes can hold, or when an entry ends early.
template <class ReadEntry>
auto readList(ReadBuffer& body, int count, ReadEntry readEntry) {
    std::vector<std::invoke_result_t<ReadEntry&, ReadBuffer&>> entries;
    if (count < 0 || static_cast<size_t>(count) > body.remaining()) body.fail();
    for (int i = 0; i < count && !body.failed(); ++i) entries.push_back(std::invoke(readEntry, body));
    if (body.failed()) entries.clear();
    return entries;
}
