/*
 * Converts numbers between the processor's byte order and big- or little-endian bytes. Reads build
 * the value byte by byte, so the address needs no alignment, but the caller must have checked that
 * enough bytes are there.
 */
#pragma once

#include <bit>
#include <cstdint>

// Byte-order conversions. A swap gives the value whose bytes in memory are in the named order.
struct BufferTools {
    static_assert(std::endian::native == std::endian::little, "the swaps assume a little-endian processor");

    static int16_t BigShortSwap(int16_t value) { return static_cast<int16_t>(__builtin_bswap16(value)); }
    static int32_t BigIntSwap(int32_t value) { return static_cast<int32_t>(__builtin_bswap32(value)); }
    // The swap runs on the integer bits. The result is only a carrier for its bytes and means
    // nothing as a number.
    static float BigFloatSwap(float value) { return std::bit_cast<float>(BigIntSwap(std::bit_cast<int32_t>(value))); }

    static int16_t SmallShortSwap(int16_t value) { return value; }
    static int32_t SmallIntSwap(int32_t value) { return value; }
    static float SmallFloatSwap(float value) { return value; }

    // For the bytes 01 02 the little-endian read gives 0x0201, and the swap makes it 0x0102, which
    // is 258.
    static int16_t BigShortRead(const uint8_t* bytes) { return BigShortSwap(SmallShortRead(bytes)); }
    static int32_t BigIntRead(const uint8_t* bytes) { return BigIntSwap(SmallIntRead(bytes)); }
    static float BigFloatRead(const uint8_t* bytes) { return std::bit_cast<float>(BigIntRead(bytes)); }

    static int16_t SmallShortRead(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | bytes[1] << 8); }
    static int32_t SmallIntRead(const uint8_t* bytes) {
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    }
    static float SmallFloatRead(const uint8_t* bytes) { return std::bit_cast<float>(SmallIntRead(bytes)); }
};
