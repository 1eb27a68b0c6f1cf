#pragma once

#include <optional>
#include <string>
#include <vector>

// The asset package, found through a list of folders. Safe from any thread.
namespace eng::files {

// How deep the objects, arrays or elements of a JSON or XML file of the package may lie inside one another. The
// readers build and walk what they are given a level at a time, by recursion, so a deeper file is broken: far more
// than any asset needs, and far less than a thread's stack holds.
inline constexpr unsigned MostNesting = 128;

std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);

// The file in the first folder that has it; empty when none has. A name never leads out of its folder.
std::string fullPath(const std::string& name);
inline bool exists(const std::string& name) { return !fullPath(name).empty(); }

// What a file is read for, which bounds how large it may be.
enum class Kind { Text, Picture, Sound };
// The largest file of each kind that is read whole: far above any asset of its kind (the largest text of the package
// is some 60 KB, picture 1.1 MB, sound 120 KB), and far below what would take the game's memory.
constexpr size_t largestFile(Kind kind) {
    constexpr size_t Megabyte = size_t{1} << 20;
    return kind == Kind::Picture ? 64 * Megabyte : 16 * Megabyte;
}

// The whole file. One that cannot be read is reported as missing; one larger than its kind may be, as broken, without
// being read.
std::optional<std::string> read(const std::string& name, Kind kind = Kind::Text);
// How many files read() has opened in this run.
int readCount();

// The folder for settings and saves.
std::string writablePath();
void setWritablePath(const std::string& folder);

}  // namespace eng::files
