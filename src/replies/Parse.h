#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "net/RecvPackage.h"

// Whether all that was read of the reply was there. If not, logs its command and tells the player.
bool checkWhole(RecvPackage* reply);

// Reads a reply's body with `read(ReadBuffer&)`. Gives what that gives, or nothing when the reply ends early, so
// that a screen applies all of it or none. For a reader that gives nothing, gives whether the reply was whole.
template <class Reader>
auto parse(RecvPackage* reply, Reader read) {
    using Value = std::invoke_result_t<Reader&, ReadBuffer&>;
    if constexpr (std::is_void_v<Value>) {
        std::invoke(read, reply->GetBuffer());
        return checkWhole(reply);
    } else {
        Value value = std::invoke(read, reply->GetBuffer());
        return checkWhole(reply) ? std::optional<Value>(std::move(value)) : std::nullopt;
    }
}
