/*
 * Reads and writes files whole, with failures reported under the file's path, and lists the assets
 * folder once, when Sources is built. The lookups then filter that sorted list without going back
 * to the disk.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace bake {

std::string readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    // An empty file passes, since reading zero bytes succeeds; a file that turns out shorter than
    // its size fails.
    if (error || !in.read(bytes.data(), std::ssize(bytes))) throw Error({file}, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check has to follow it to notice a full disk.
    out.close();
    if (!out) throw Error({file}, "cannot be written");
    fs::rename(partial, file);
}

Sources::Sources(fs::path root) : _root(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(_root)) {
        if (entry.is_regular_file()) _files.push_back(entry.path());
    }
    std::ranges::sort(_files);
}

std::vector<fs::path> Sources::named(std::string_view fileName) const {
    // The slash makes the whole name count: "palette.csv" does not find "old-palette.csv".
    return endingWith(fmt::format("/{}", fileName));
}

std::vector<fs::path> Sources::endingWith(std::string_view suffix) const {
    std::vector<fs::path> found;
    std::ranges::copy_if(_files, std::back_inserter(found),
                         [&](const fs::path& file) { return file.native().ends_with(suffix); });
    return found;
}

}  // namespace bake
