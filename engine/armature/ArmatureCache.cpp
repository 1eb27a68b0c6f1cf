/*
 * Keeps loaded armatures in two maps that share the same objects: one by file, to avoid reading a
 * file again, and one by name, for find(). read() touches neither map and so can run on a loader
 * thread; keep() enters the result afterwards, for load() and loadInBackground() alike.
 */
#include "engine/armature/ArmatureCache.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "engine/render/Texture.h"

namespace eng::armatures {
namespace {

using Data = std::shared_ptr<const ArmatureData>;

std::map<std::string, Data> g_byFile;
std::map<std::string, Data> g_byName;

// Safe on any thread.
Data read(const std::string& file) {
    const Json json = Json::load(file);
    if (!json) return nullptr;
    Data data = ArmatureData::read(json);
    if (!data) reportMissing(file, "not an armature");
    return data;
}

void keep(const std::string& file, const Data& data) {
    // If the file was loaded in the meantime, the older object wins and `data` is dropped. Both
    // maps thus hold the same pointer, which unload() relies on.
    g_byName[data->name] = g_byFile.try_emplace(file, data).first->second;
}

}  // namespace

bool load(const std::string& file) {
    const auto known = g_byFile.find(file);
    const Data data = known != g_byFile.end() ? known->second : read(file);
    // Runs for a known file too, so that its armature takes the name back from a namesake.
    if (data) keep(file, data);
    return data != nullptr;
}

void loadInBackground(const std::string& file, std::function<void()> done) {
    // Calling an empty std::function would throw.
    if (!done) done = [] {};
    const auto result = std::make_shared<Data>();
    runInBackground([file, result] { *result = read(file); },
                    [file, result, done = std::move(done)] {
                        if (!*result) return done();
                        keep(file, *result);
                        textures::loadAhead((*result)->textureFile, [done](Texture*) { done(); });
                    });
}

bool isLoaded(const std::string& file) { return g_byFile.contains(file); }

void unload(const std::string& file) {
    const auto loaded = g_byFile.extract(file);
    // Compares pointers, not names, so a namesake from another file stays.
    if (loaded) std::erase_if(g_byName, [&](const auto& entry) { return entry.second == loaded.mapped(); });
}

void clear() {
    g_byFile.clear();
    g_byName.clear();
}

std::shared_ptr<const ArmatureData> find(const std::string& name) {
    const auto found = g_byName.find(name);
    return found == g_byName.end() ? nullptr : found->second;
}

}  // namespace eng::armatures
