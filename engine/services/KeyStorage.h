#pragma once

#include <optional>
#include <string>

// Protects small secrets with a key that lies in files::writablePath(), in a file that only the user can read.
namespace eng::keyStorage {

// The secret encrypted, as printable text; nothing when no key can be kept.
std::optional<std::string> protect(const std::string& secret);
// The secret back; nothing when the text was altered or made with another key.
std::optional<std::string> reveal(const std::string& protectedText);

}  // namespace eng::keyStorage
