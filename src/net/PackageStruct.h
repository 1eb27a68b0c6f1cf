#pragma once

#include <cstddef>
#include <cstdint>

// The header that begins every package, in wire order.
struct PackageStruct {
    static constexpr size_t Size = 9;

    int length = 0;  // header included; wider than on the wire because an inflated package can pass 32767
    int16_t command = 0;
    int16_t status = 0;
    int16_t order = 0;  // the low 16 bits of the asking handler's id, echoed by the server
    bool compressed = false;
};
