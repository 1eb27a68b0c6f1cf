#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small string helpers.
struct StrUtils {
    // Appends the pieces between separators to `out`. Empty pieces are kept, but none follows a trailing separator.
    static void split(std::string_view text, char separator, std::vector<std::string>& out);
    static std::vector<std::string> split(std::string_view text, char separator);

    // The decimal number that the text begins with (after blanks and a sign); 0 when there is none that fits.
    static int toInt(std::string_view text);

    // The number of characters of a UTF-8 text: each byte that does not continue a character begins one.
    static size_t characterCount(std::string_view text);
};
