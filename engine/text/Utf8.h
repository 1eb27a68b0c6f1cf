#pragma once

#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Each byte that is not part of a well-formed character becomes the replacement mark.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace eng::utf8
