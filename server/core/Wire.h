#pragma once

#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "base/ReadBuffer.h"
#include "base/WriteBuffer.h"

namespace server {

using Bytes = std::vector<uint8_t>;

// Writes a body: `out.i8(kind).i32(amount).str(name)`.
class Writer {
public:
    Writer& i8(int value) { return put(static_cast<int8_t>(value)); }
    Writer& i16(int value) { return put(static_cast<int16_t>(value)); }
    Writer& i32(int value) { return put(static_cast<int32_t>(value)); }
    Writer& str(std::string_view text) { return put(text); }
    Writer& raw(std::span<const uint8_t> bytes);

    // A count of that width, then `writeItem(item)` for as many items as the count can hold.
    Writer& list8(const auto& items, auto writeItem) { return list<int8_t>(items, writeItem); }
    Writer& list16(const auto& items, auto writeItem) { return list<int16_t>(items, writeItem); }
    Writer& list32(const auto& items, auto writeItem) { return list<int32_t>(items, writeItem); }

    Bytes bytes() const;

private:
    Writer& put(auto value) {
        _buffer.Write(value);
        return *this;
    }

    template <class Count>
    Writer& list(const auto& items, auto& writeItem) {
        auto left = std::min<size_t>(std::ranges::size(items), std::numeric_limits<Count>::max());
        put(static_cast<Count>(left));
        for (auto item = std::ranges::begin(items); left > 0; --left, ++item) writeItem(*item);
        return *this;
    }

    WriteBuffer _buffer{0, IO_Endian::Big};
};

// A request, reply or push.
struct Package {
    static constexpr size_t HeaderSize = 9;

    int command = 0;
    int status = 0;
    int order = 0;
    Bytes body;

    // The total length that a header announces.
    static int announcedLength(const uint8_t* header);
    // Nothing when the bytes are not one whole package.
    static std::optional<Package> decode(std::span<const uint8_t> bytes);
    // Compresses a long body. Nothing when even then it does not fit a package.
    std::optional<Bytes> encode() const;
};

}  // namespace server
