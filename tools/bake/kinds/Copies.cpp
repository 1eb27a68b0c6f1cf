#include <algorithm>

#include "kinds/Kinds.h"

namespace bake {
namespace {

// What follows the first "files" folder of the path; empty when there is none.
fs::path pathUnderFilesFolder(const fs::path& source) {
    fs::path rest;
    auto part = std::ranges::find(source, "files");
    if (part == source.end()) return rest;
    while (++part != source.end()) rest /= *part;
    return rest;
}

}  // namespace

void planCopies(Plan& plan) {
    for (const auto& file : plan.sources().all()) {
        const auto output = pathUnderFilesFolder(file.lexically_relative(plan.sources().root()));
        if (!output.empty()) plan.addFile({file}, output.string(), readFile(file));
    }
    plan.addFile({KV_GAME_FONT}, "fonts/msyh.ttf", readFile(KV_GAME_FONT));
}

}  // namespace bake
