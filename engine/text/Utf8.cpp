/*
 * Converts text between UTF-8 bytes and whole code points; broken input does not stop the
 * decoding, which picks up again at the next byte.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace eng::utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const size_t length = std::countl_one(lead);
        // An ASCII byte has no leading ones, so its length is 0 and the mask 0x7F keeps it whole.
        // A stray continuation byte has length 1 and is refused.
        char32_t code = lead & (0x7F >> length);
        bool sound = length >= 2 && length <= 4 && length <= text.size();
        for (size_t i = 1; sound && i < length; ++i) {
            sound = (text[i] & 0xC0) == 0x80;
            code = code << 6 | (text[i] & 0x3F);
        }
        // Overlong forms are refused too: C0 80 gives 0, below the 0x80 at which two bytes start.
        sound = sound && code >= SmallestOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        result += sound || length == 0 ? code : Replacement;
        text.remove_prefix(sound ? length : 1);
    }
    return result;
}

std::string encode(std::u32string_view text) {
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // U+20AC has two following bytes, so it becomes E2, then 82 AC.
        result += static_cast<char>(Leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

}  // namespace eng::utf8
