/*
 * Replaces, gives away or zeroes the block, and each time resets the position and the failure mark
 * together.
 */
#include "base/IOBuffer.h"

#include <algorithm>
#include <utility>

bool IOBuffer::Attach(const uint8_t* bytes, size_t size) {
    if (!bytes) return false;
    _block = std::vector<uint8_t>(bytes, bytes + size);  // the bytes may lie in the old block
    rewind();
    return true;
}

std::vector<uint8_t> IOBuffer::Detach() {
    rewind();
    return std::exchange(_block, {});
}

void IOBuffer::Clear() {
    std::ranges::fill(_block, 0);
    rewind();
}

// SetPos accepts any position, so the clamp keeps the address from passing the block's end.
uint8_t* IOBuffer::GetCurAddr() { return _block.data() + std::min(_pos, _block.size()); }

void IOBuffer::rewind() {
    _pos = 0;
    _failed = false;
}
