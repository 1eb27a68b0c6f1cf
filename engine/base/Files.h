#pragma once

#include <optional>
#include <string>
#include <vector>

// The asset package, found through a list of folders. Safe from any thread.
namespace eng::files {

std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);

// The file in the first folder that has it; empty when none has. A name never leads out of its folder.
std::string fullPath(const std::string& name);
inline bool exists(const std::string& name) { return !fullPath(name).empty(); }

// The whole file. One that cannot be read is reported as missing.
std::optional<std::string> read(const std::string& name);
// How many files read() has opened in this run.
int readCount();

// The folder for settings and saves.
std::string writablePath();
void setWritablePath(const std::string& folder);

}  // namespace eng::files
