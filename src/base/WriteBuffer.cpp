/*
 * Encodes values at the position or at a given offset. Numbers are first put into the buffer's
 * byte order and then copied raw by store(), which grows the block as needed. A failure only sets
 * the mark: later writes still go through.
 */
#include "base/WriteBuffer.h"

#include <algorithm>

#include "base/BufferTools.h"

void WriteBuffer::Write(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() > INT16_MAX) return fail();
    // 127 bytes of text take a one-byte length. 128 bytes take the mark and a short, FF 00 80 in
    // big-endian order.
    if (text.size() > INT8_MAX) {
        Write(LongStringMark);
        Write(static_cast<int16_t>(text.size()));
    } else {
        Write(static_cast<int8_t>(text.size()));
    }
    WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void WriteBuffer::WriteBytes(std::span<const uint8_t> bytes) {
    store(_pos, bytes.data(), bytes.size());
    _pos += bytes.size();
}

void WriteBuffer::Skip(size_t count) {
    // New bytes are zero, while bytes already in the block keep their values. A caller can skip a
    // field and fill it later through the Write that takes an offset.
    _pos += count;
    growTo(_pos);
}

std::span<const uint8_t> WriteBuffer::written() const { return {_block.data(), std::min(_pos, _block.size())}; }

void WriteBuffer::storeShort(size_t pos, int16_t value) {
    value = isBigEndian() ? BufferTools::BigShortSwap(value) : BufferTools::SmallShortSwap(value);
    store(pos, &value, sizeof value);
}

void WriteBuffer::storeInt(size_t pos, int32_t value) {
    value = isBigEndian() ? BufferTools::BigIntSwap(value) : BufferTools::SmallIntSwap(value);
    store(pos, &value, sizeof value);
}

void WriteBuffer::storeFloat(size_t pos, float value) {
    value = isBigEndian() ? BufferTools::BigFloatSwap(value) : BufferTools::SmallFloatSwap(value);
    store(pos, &value, sizeof value);
}

void WriteBuffer::store(size_t pos, const void* bytes, size_t count) {
    growTo(pos + count);
    std::copy_n(static_cast<const uint8_t*>(bytes), count, _block.data() + pos);
}

void WriteBuffer::growTo(size_t size) {
    if (size > _block.size()) _block.resize(size);
}
