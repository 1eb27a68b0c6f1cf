/*
 * Seals small secrets with libsodium's secretbox under a key kept in a file of its own, and turns
 * the result into hex text and back. Protecting makes a key when none can be loaded; revealing
 * just loads, since a new key could not open an older text. Nothing is remembered between calls:
 * each one reads the key file again, at the writable path of that moment.
 */
#include "engine/services/KeyStorage.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/services/SetAside.h"

namespace eng::keyStorage {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// A sealed secret is the nonce, then the box.
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
// With secretbox's 24-byte nonce and 16-byte tag this is 40, so a secret of 10 bytes seals to 50
// and prints as 100 digits.
constexpr size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

// sodium_init() gives 1 when it has already run, so asking again before each use is harmless; a
// negative result alone means failure.
bool isUsable() { return sodium_init() >= 0 && !files::writablePath().empty(); }

std::string keyFile() { return files::writablePath() + "/storage.key"; }

// Only a regular file of exactly a key's size holds one. Anything else that stands in its place, a folder, a pipe or a
// device, is never waited for, and counts as no key.
std::optional<Key> loadKey() {
    const int file = open(keyFile().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return {};
    Key key;
    struct stat status {};
    const bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == std::ssize(key) &&
                      ::read(file, key.data(), key.size()) == std::ssize(key);
    close(file);
    if (read) return key;
    return {};
}

std::optional<Key> createKey() {
    // Whatever stands here could not be loaded as a key. It has to move first, because O_EXCL
    // below refuses a path that is taken. When there is nothing to move, the failed rename is of
    // no matter.
    setAside(keyFile());
    Key key;
    crypto_secretbox_keygen(key.data());
    const int file = open(keyFile().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The key counts once fsync() has succeeded: a secret sealed with a key that never reached the
    // disk could not be opened in a later run.
    const bool saved = file >= 0 && write(file, key.data(), key.size()) == std::ssize(key) && fsync(file) == 0;
    if (file >= 0) close(file);
    if (saved) return key;
    log("cannot write %s", keyFile().c_str());
    return {};
}

}  // namespace

std::optional<std::string> protect(const std::string& secret) {
    if (!isUsable()) return {};
    auto key = loadKey();
    if (!key) key = createKey();
    if (!key) return {};

    std::vector<unsigned char> sealed(Overhead + secret.size());
    // The nonce must be new for each box made with the same key, so protecting one secret twice
    // gives two different texts.
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(sealed.data() + NonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), sealed.data(), key->data());
    // Two digits for a byte, and one place for the terminating zero that sodium_bin2hex() writes.
    std::vector<char> text(sealed.size() * 2 + 1);
    return sodium_bin2hex(text.data(), text.size(), sealed.data(), sealed.size());
}

std::optional<std::string> reveal(const std::string& protectedText) {
    const auto key = isUsable() ? loadKey() : std::nullopt;
    std::vector<unsigned char> sealed(protectedText.size() / 2);
    if (!key || sealed.size() < Overhead) return {};
    // Without an end pointer this fails unless the whole text is hex digits in pairs, so an odd
    // digit at the end or a stray character gives nothing.
    if (sodium_hex2bin(sealed.data(), sealed.size(), protectedText.data(), protectedText.size(), nullptr, nullptr,
                       nullptr) != 0) {
        return {};
    }

    std::string secret(sealed.size() - Overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), sealed.data() + NonceSize,
                                   sealed.size() - NonceSize, sealed.data(), key->data()) != 0) {
        return {};
    }
    return secret;
}

}  // namespace eng::keyStorage
