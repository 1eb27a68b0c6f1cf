#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Every package and data file of the game is big-endian.
enum class IO_Endian { Big = 0, Little = 1 };

// A block of bytes with a position and a byte order: what the reader and the writer share.
class IOBuffer {
public:
    IOBuffer() = default;
    explicit IOBuffer(size_t size, IO_Endian endian = IO_Endian::Little) : _block(size), _endian(endian) {}

    uint8_t* GetData() { return _block.data(); }
    const uint8_t* GetData() const { return _block.data(); }
    size_t GetSize() const { return _block.size(); }
    // Takes a new zero-filled block; the position stays.
    void SetSize(size_t size) { _block.assign(size, 0); }

    IO_Endian GetEndian() const { return _endian; }
    void SetEndian(IO_Endian endian) { _endian = endian; }

    // Takes a copy of the bytes and rewinds. False, with nothing changed, for null.
    bool Attach(const uint8_t* bytes, size_t size);
    // Gives the block away and leaves the buffer empty.
    std::vector<uint8_t> Detach();
    // Zero-fills the block and rewinds.
    void Clear();

    size_t GetPos() const { return _pos; }
    void SetPos(size_t pos) { _pos = pos; }
    // The address at the position, or the block's end when the position lies beyond it.
    uint8_t* GetCurAddr();

    // True from the first read or write that could not be done until the block is replaced or cleared.
    bool failed() const { return _failed; }
    // For a parser that finds the content unusable.
    void fail() { _failed = true; }

protected:
    // A string's length byte holds up to 127; this mark says that a 2-byte length follows.
    static constexpr int8_t LongStringMark = -1;

    bool isBigEndian() const { return _endian == IO_Endian::Big; }

    std::vector<uint8_t> _block;
    size_t _pos = 0;

private:
    void rewind();

    IO_Endian _endian = IO_Endian::Little;
    bool _failed = false;
};
