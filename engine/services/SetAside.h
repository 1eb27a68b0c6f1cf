#pragma once

#include <filesystem>

namespace eng {

// Renames a damaged file to the first free "<name>.damaged-N", so that a fresh one can take its place.
bool setAside(const std::filesystem::path& file);

}  // namespace eng
