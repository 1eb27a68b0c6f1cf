/*
 * Makes a uniquely named folder below the system's temporary path, fills it with files on request
 * and deletes the whole tree at the end.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "kvgame-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    // mkdtemp has replaced the X's in place, so the pattern now holds the real path.
    _path = pattern;
}

TempDir::~TempDir() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempDir::write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}
