#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"

namespace bake {

std::string readFile(const fs::path& file);

// Makes the file's folders, and replaces the file in one step so that no reader sees half of it.
void writeFile(const fs::path& file, std::string_view bytes);

// The files under the assets folder. Paths begin with that folder and come in sorted order.
class Sources {
public:
    explicit Sources(fs::path root);

    const fs::path& root() const { return _root; }
    const std::vector<fs::path>& all() const { return _files; }

    // Every file of that name, in any folder: `named("pictures.csv")`.
    std::vector<fs::path> named(std::string_view fileName) const;

    // Every file whose name ends so: `endingWith(".scene.json")`.
    std::vector<fs::path> endingWith(std::string_view suffix) const;

private:
    fs::path _root;
    std::vector<fs::path> _files;
};

}  // namespace bake
