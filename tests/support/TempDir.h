#pragma once

#include <filesystem>
#include <string_view>

// A fresh folder that goes, with all it holds, when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // Writes a file below the folder, making the folders on its way.
    void write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};
