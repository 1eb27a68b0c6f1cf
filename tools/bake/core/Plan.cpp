/*
 * Collects what the kinds want made and refuses two makers of one thing. The shorter forms of
 * add() all end in the one that takes a Job, which checks and claims its output paths; pictures
 * are kept apart, by name.
 */
#include "core/Plan.h"

#include <algorithm>

namespace bake {
namespace {

// Refuses "", "sheets/", absolute paths and any path with a dot part, even "a/../b.png", which
// would end up inside.
bool staysInsidePackage(const fs::path& output) {
    return output.has_filename() && output.is_relative() &&
           std::ranges::none_of(output, [](const fs::path& part) { return part == ".." || part == "."; });
}

}  // namespace

void Plan::add(Job job) {
    for (const auto& output : job.outputs) {
        if (!staysInsidePackage(output)) throw Error(job.origin, "\"{}\" is not a path inside the package", output);
        // emplace leaves an earlier entry alone, so the error can name both makers.
        const auto [first, isNew] = _origins.emplace(output, job.origin);
        if (!isNew) throw Error(job.origin, "\"{}\" is already made by {}", output, first->second.text());
    }
    _jobs.push_back(std::move(job));
}

void Plan::add(Location origin, std::string output, Hash key, std::function<std::string()> make) {
    add({std::move(origin), {std::move(output)}, key, [make = std::move(make)] { return std::vector{make()}; }});
}

void Plan::addFile(Location origin, std::string output, std::string bytes) {
    // Hashed before the bytes move into the job.
    const Hash key(bytes);
    add(std::move(origin), std::move(output), key, [bytes = std::move(bytes)] { return bytes; });
}

void Plan::addPicture(Picture picture) {
    if (const auto first = _pictures.find(picture.name); first != _pictures.end()) {
        throw Error(picture.origin, "\"{}\" is already made by {}", picture.name, first->second.origin.text());
    }
    // A copy, because the picture that holds the name is moved from in the next call.
    const std::string name = picture.name;
    _pictures.emplace(name, std::move(picture));
}

}  // namespace bake
