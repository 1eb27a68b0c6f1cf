#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

// A printf-style format that comes from an asset. A text that is absent (null) is the empty format.
struct AssetFormat {
    AssetFormat(const char* format) : text(format ? format : "") {}
    AssetFormat(const std::string& format) : text(format) {}
    AssetFormat(std::string_view format) : text(format) {}

    std::string_view text;
};

std::string formatTextWith(std::string_view format, fmt::printf_args args);

// Fills a format from a layout, a sheet or the language file. One that does not fit its arguments is logged and
// given back as it is. Text from the server or a player is an argument, never the format.
template <class... Args>
std::string formatText(AssetFormat format, const Args&... args) {
    return formatTextWith(format.text, fmt::make_printf_args(args...));
}
