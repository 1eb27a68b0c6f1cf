#pragma once

#include <string>

// The own account's user id, name and password, kept between runs. The password is only ever stored encrypted.
namespace stored_credentials {

// Into the account. A password that cannot be decrypted is empty.
void load();
// From the account. Without a key to protect it, the password is not kept.
void save();
// The stored password when the stored account is this user's, as after a platform login; else empty.
std::string passwordOf(const std::string& userId);

}  // namespace stored_credentials
