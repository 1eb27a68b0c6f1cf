/*
 * Stateless helpers for plain text: trimming, splitting, replacing, strict number parsing, XML
 * escaping and line counting. trim hands back a view into its argument, so the argument must
 * outlive the result, while split and replaceAll return strings of their own.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

// from_chars accepts neither leading blanks nor a plus sign, and the stop check refuses a tail.
// "12x", an empty text and an int out of range all give nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> toInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<double> toNumber(std::string_view text) { return parseWhole<double>(text); }

std::string escapeXml(std::string_view text) {
    // The ampersand goes first; done later, it would turn "&lt;" into "&amp;lt;".
    auto escaped = replaceAll(std::string(text), "&", "&amp;");
    escaped = replaceAll(std::move(escaped), "<", "&lt;");
    escaped = replaceAll(std::move(escaped), ">", "&gt;");
    return replaceAll(std::move(escaped), "\"", "&quot;");
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace bake
