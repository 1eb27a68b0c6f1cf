#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);

// The trimmed pieces between separators; empty pieces are dropped.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text as a number, or nothing.
std::optional<int> toInt(std::string_view text);
std::optional<double> toNumber(std::string_view text);

std::string escapeXml(std::string_view text);

// The line, counted from 1, that holds the byte at `offset`.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace bake
