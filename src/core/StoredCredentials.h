#pragma once

// The own account's user id, name and password, kept between runs. The password is only ever stored encrypted.
namespace stored_credentials {

// Into the account. A password that cannot be decrypted is empty.
void load();
// From the account. Without a key to protect it, the password is not kept.
void save();

}  // namespace stored_credentials
