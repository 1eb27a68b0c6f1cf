#pragma once

#include <string>
#include <string_view>

#include "base/ReadBuffer.h"

// Bytes written by hand: pairs of hex digits, and 'texts' as they stand. Blanks are skipped.
inline std::string hexBytes(std::string_view written) {
    std::string bytes;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\'') {
            while (written[++i] != '\'') bytes += written[i];
        } else if (written[i] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(written.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

inline ReadBuffer readerOf(const std::string& bytes) {
    return {std::vector<uint8_t>(bytes.begin(), bytes.end()), IO_Endian::Big};
}
