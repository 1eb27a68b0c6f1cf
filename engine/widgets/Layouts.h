#pragma once

#include "engine/widgets/Widget.h"

// Layout files: trees of widgets, with their animations. The format is in docs/assets/layouts.md.
namespace eng::layouts {

// The file's root widget, named like the file. A missing or broken file is reported and gives an empty panel.
Ref<Widget> load(const std::string& file);
// Reads the layout and has its pictures loaded ahead, for a screen that is likely to open next.
void loadAhead(const std::string& file);
// The same, and its pictures stay loaded for the rest of the run.
void keepPictures(const std::string& file);

// These act on the tree that was loaded last from the file, which may be named without its folder.
// An animation that does not exist is reported, and its `done` runs at once.
void playAnimation(const std::string& file, const std::string& animation, std::function<void()> done = {});
void stopAnimation(const std::string& file, const std::string& animation);

}  // namespace eng::layouts
