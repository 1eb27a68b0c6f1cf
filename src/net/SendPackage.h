#pragma once

#include <concepts>
#include <ranges>
#include <string_view>
#include <type_traits>

#include "base/WriteBuffer.h"
#include "net/Command.h"
#include "net/PackageStruct.h"

// One request: a header and a body that is written through `GetBuffer()`.
class SendPackage {
public:
    static constexpr size_t UsualCapacity = 64;
    static constexpr size_t MaxSize = 10240;

    // The capacity is only where the block starts: it grows with the body.
    explicit SendPackage(size_t capacity = UsualCapacity, IO_Endian endian = IO_Endian::Big);

    void SetCommand(int16_t command) { _header.command = command; }
    void SetStatus(int16_t status) { _header.status = status; }
    void SetOrder(int16_t order) { _header.order = order; }
    // Copies the header, except for the compressed flag: requests never are.
    void SetPackageInfo(const PackageStruct& header);
    int GetCommand() const { return _header.command; }

    WriteBuffer& GetBuffer() { return _buffer; }
    size_t GetDataSize() const { return _buffer.GetPos(); }
    // Fills the header in and gives the package's bytes.
    std::span<const uint8_t> GetData();
    // False for a request that is too long to be sent.
    bool fits() const { return !_buffer.failed() && GetDataSize() <= MaxSize; }

    // Makes the target a copy whose block is exactly as long as the data.
    void CloneSelf(SendPackage& target);

private:
    WriteBuffer _buffer;
    PackageStruct _header;
};

// Writes one field of a request. A number or an enum takes the width of its type, a range is its elements
// without a count, and a function is called with the buffer.
template <class Field>
void writeField(WriteBuffer& body, const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        body.Write(static_cast<std::underlying_type_t<Field>>(field));
    } else if constexpr (WireNumber<Field> || std::convertible_to<const Field&, std::string_view>) {
        body.Write(field);
    } else if constexpr (std::ranges::range<Field>) {
        for (const auto& element : field) writeField(body, element);
    } else {
        static_assert(std::invocable<const Field&, WriteBuffer&>, "cast the field to its width on the wire");
        field(body);
    }
}

// A request with its body: `makeRequest(Command::SellItem, itemId, count)`.
template <class AnyCommand, class... Fields>
requires std::same_as<AnyCommand, Command> || std::same_as<AnyCommand, CentreCommand> SendPackage
makeRequest(AnyCommand command, const Fields&... fields) {
    SendPackage request;
    request.SetCommand(static_cast<int16_t>(command));
    (writeField(request.GetBuffer(), fields), ...);
    return request;
}
