/*
 * Fills printf-style formats, and hands back the raw format with a log line when it cannot be
 * filled.
 */
#include "base/Format.h"

#include "engine/base/Log.h"

namespace {

// Whether a field asks for a width or precision in the thousands, which only a damaged format does.
bool hasHugeField(std::string_view format) {
    constexpr int MaxDigits = 3;
    bool inField = false;
    int digits = 0;
    for (const char c : format) {
        // Only an unbroken run of digits inside a field counts: "%1000d" is refused, while "%999d"
        // and the plain text "10000" pass. A second '%' closes the field, so "%%" opens none.
        digits = inField && c >= '0' && c <= '9' ? digits + 1 : 0;
        if (digits > MaxDigits) return true;
        if (c == '%')
            inField = !inField;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            inField = false;
    }
    return false;
}

std::string unformatted(std::string_view format, const char* reason) {
    std::string text(format);
    // The format goes in as an argument, so its own percent signs are not interpreted.
    eng::log("the format \"%s\" does not fit its arguments: %s", text.c_str(), reason);
    return text;
}

}  // namespace

std::string formatTextWith(std::string_view format, fmt::printf_args args) {
    if (hasHugeField(format)) return unformatted(format, "field too wide");
    try {
        return fmt::vsprintf(format, args);
    } catch (const fmt::format_error& error) {
        return unformatted(format, error.what());
    }
}
