/*
 * Opens the window, then runs one Showcase scene until the loop returns.
 */
#include <filesystem>

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "tools/showcase/Showcase.h"

int main() {
    // Looks for assets beside the executable, whatever the working directory; this needs Linux's
    // /proc.
    eng::files::setSearchPaths({std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"});
    if (!eng::director().openView("Engine showcase", eng::windowSize())) return EXIT_FAILURE;
    eng::director().replaceScene(eng::Scene::create(eng::make<Showcase>()));
    eng::director().runLoop();
    eng::director().shutDown();
    return EXIT_SUCCESS;
}
