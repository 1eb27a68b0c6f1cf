/*
 * Finds package files by trying the search folders in order, and reads them whole within a size
 * limit. The mutex guards the two path settings and is held only to copy or replace them, not
 * while the disk is used.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/Log.h"

namespace eng::files {
namespace fs = std::filesystem;
namespace {

std::mutex g_mutex;
std::vector<std::string> g_searchPaths;
std::string g_writablePath;
std::atomic<int> g_readCount;

bool staysInside(const fs::path& name) {
    // An absolute name has to be refused too, since joining it to a folder with `/` would drop the
    // folder.
    return name.is_relative() && std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(g_mutex);
    return g_searchPaths;
}

void setSearchPaths(std::vector<std::string> folders) {
    const std::lock_guard lock(g_mutex);
    g_searchPaths = std::move(folders);
}

std::string fullPath(const std::string& name) {
    if (!staysInside(name)) return {};
    // Works on a copy of the list, so another thread may replace it during the search.
    for (const auto& folder : searchPaths()) {
        std::error_code ignored;
        const fs::path path = fs::path(folder) / name;
        // An empty folder is skipped, as it would mean the current directory.
        if (!folder.empty() && fs::is_regular_file(path, ignored)) return path;
    }
    return {};
}

std::optional<std::string> read(const std::string& name, Kind kind) {
    // fullPath() gives an empty path for a name it cannot find; opening that fails and leads to
    // the report at the end, as does a read that comes up short.
    if (std::ifstream file{fullPath(name), std::ios::binary | std::ios::ate}) {
        // Counts files that are then refused for their size as well.
        ++g_readCount;
        // Measured at its end, so that a sparse file of a terabyte costs nothing to refuse.
        const auto size = static_cast<size_t>(file.tellg());
        if (size > largestFile(kind)) {
            reportMissing(name, "larger than any file of its kind");
            return std::nullopt;
        }
        try {
            std::string content(size, '\0');
            if (file.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()))) return content;
        } catch (const std::bad_alloc&) {
            reportMissing(name, "too large to read");
            return std::nullopt;
        }
    }
    reportMissing(name);
    return std::nullopt;
}

int readCount() { return g_readCount; }

std::string writablePath() {
    const std::lock_guard lock(g_mutex);
    return g_writablePath;
}

void setWritablePath(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) log("cannot make the folder %s: %s", folder.c_str(), error.message().c_str());
    const std::lock_guard lock(g_mutex);
    // The folder is set even when it could not be made; that failure is only logged.
    g_writablePath = folder;
}

}  // namespace eng::files
