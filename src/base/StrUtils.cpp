/*
 * Splits, counts and parses text given as views, without needing a terminating zero.
 */
#include "base/StrUtils.h"

#include <algorithm>
#include <charconv>

void StrUtils::split(std::string_view text, char separator, std::vector<std::string>& out) {
    while (!text.empty()) {
        // Without a separator, find gives npos and the minimum takes the whole rest. "a,,b,"
        // yields "a", "" and "b"; an empty text yields nothing.
        const size_t end = std::min(text.find(separator), text.size());
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::vector<std::string> StrUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

size_t StrUtils::characterCount(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

int StrUtils::toInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a minus but no plus. It leaves the value at 0 when no number follows or
    // the number does not fit an int.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
