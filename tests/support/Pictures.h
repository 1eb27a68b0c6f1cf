#pragma once

#include <thread>

#include "engine/base/Tasks.h"
#include "engine/render/Texture.h"

// Until the pictures asked for so far have been decoded on the loader threads, so that a frame drawn next shows them.
inline void awaitPictures() {
    while (eng::textures::isAwaited()) {
        std::this_thread::yield();
        eng::runMainThreadTasks();
    }
}
