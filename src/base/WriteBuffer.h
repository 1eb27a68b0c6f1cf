#pragma once

#include <concepts>
#include <string_view>

#include "base/IOBuffer.h"

// A number as the wire knows it: 1, 2 or 4 bytes. The argument's type is the field's width.
template <class T>
concept WireNumber = (std::integral<T> && sizeof(T) <= sizeof(int32_t)) || std::same_as<T, float>;

// Writes values into a block, which grows when they do not fit.
class WriteBuffer : public IOBuffer {
public:
    using IOBuffer::IOBuffer;

    template <WireNumber T>
    void Write(T value) {
        Write(_pos, value);
        _pos += sizeof value;
    }

    // Stores the value at an offset and leaves the position alone.
    template <WireNumber T>
    void Write(size_t pos, T value) {
        if constexpr (std::same_as<T, float>)
            storeFloat(pos, value);
        else if constexpr (sizeof value == sizeof(int32_t))
            storeInt(pos, static_cast<int32_t>(value));
        else if constexpr (sizeof value == sizeof(int16_t))
            storeShort(pos, static_cast<int16_t>(value));
        else
            store(pos, &value, sizeof value);
    }

    // Writes a length and the text up to its first zero byte. More than 32767 bytes fail the buffer.
    void Write(std::string_view text);
    // Appends bytes as they are, without a length.
    void WriteBytes(std::span<const uint8_t> bytes);

    void Skip(size_t count);
    // Everything before the position.
    std::span<const uint8_t> written() const;

private:
    void storeShort(size_t pos, int16_t value);
    void storeInt(size_t pos, int32_t value);
    void storeFloat(size_t pos, float value);
    void store(size_t pos, const void* bytes, size_t count);
    void growTo(size_t size);
};
