#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"

// The armature files that are loaded. An armature keeps its data, so unloading never harms one that is on show.
namespace eng::armatures {

// Does nothing for a file that is loaded already. False for one that is missing or broken, which is reported.
bool load(const std::string& file);
// Reads the file and its texture on a loader thread. `done` always runs, on the main thread and in a later frame.
void loadInBackground(const std::string& file, std::function<void()> done = {});
bool isLoaded(const std::string& file);
void unload(const std::string& file);
void clear();

// The armature of that name in any loaded file, or null. Of two namesakes, the one whose file was asked for last.
std::shared_ptr<const ArmatureData> find(const std::string& name);

}  // namespace eng::armatures
