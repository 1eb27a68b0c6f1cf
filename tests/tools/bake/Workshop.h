/*
 * Gives a test a scratch assets folder and runs the bake over it with the kinds the test chose.
 * Write the sources first, then call bake() or errors(), and only then read the package. Both
 * folders last as long as the object, so a second bake finds what the first one left.
 */
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/Baker.h"
#include "core/Text.h"
#include "tests/support/TempDir.h"

namespace bake {

// A scratch assets folder and the package baked from it.
class Workshop {
public:
    explicit Workshop(std::vector<Kind> kinds) : _kinds(std::move(kinds)) {
        // Set in the body because options is declared before _root: members are built in that
        // order, so an initialiser for options would use a folder that is not there yet.
        options = {_root.path() / "assets", _root.path() / "package", {}};
        fs::create_directories(options.assets);
    }

    void write(const std::string& source, std::string_view text) { writeFile(options.assets / source, text); }
    Report bake() { return bakePackage(options, _kinds); }

    // Bakes, and gives the mistakes as lines whose paths start inside the assets folder.
    std::string errors() {
        std::string lines;
        for (const auto& error : bake().errors) lines += (lines.empty() ? "" : "\n") + error;
        // The folder differs from run to run, so it is cut away to let tests compare fixed text.
        return replaceAll(lines, options.assets.string() + "/", "");
    }

    bool has(const std::string& output) const { return fs::exists(options.package / output); }
    std::string read(const std::string& output) const { return readFile(options.package / output); }

    Image image(const std::string& output) const {
        SDL_Surface* loaded = IMG_Load((options.package / output).c_str());
        if (!loaded) throw Error({output}, "is not a picture");
        Image image(loaded->w, loaded->h);
        // Whatever format the file had, the pixels become RGBA bytes, so tests read PNG and JPEG
        // alike. The rows are written end to end, which relies on Image keeping its pixels without
        // gaps.
        SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, &image.at(0, 0), loaded->w * int(sizeof(Pixel)));
        SDL_FreeSurface(loaded);
        return image;
    }

    Options options;

private:
    std::vector<Kind> _kinds;
    TempDir _root;
};

}  // namespace bake
