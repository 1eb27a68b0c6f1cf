#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// A rectangle of a texture: a frame of a sheet, or a whole file. Without a texture it draws nothing.
struct Picture {
    std::string name;
    Ref<Texture> texture;
    Rect pixels;       // origin at the texture's top left
    Vec2 slice{0, 0};  // the corners that keep their size when the picture is stretched, in points

    static Picture whole(Ref<Texture> texture, std::string name = {});

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return pixels.size() * (1 / PixelsPerPoint); }
    // A part of this picture, given in points from its bottom left corner.
    Picture part(const Rect& rect) const;
};

// A frame list with the name of its texture. It does not hold the texture, which the cache may drop and load again.
class Sheet : public Object {
public:
    Sheet(std::string textureFile, std::map<std::string, Rect> frames);

    const std::string& textureFile() const { return _textureFile; }
    const std::map<std::string, Rect>& frames() const { return _frames; }
    // A frame that the sheet lacks is reported.
    Picture picture(const std::string& frame) const;

private:
    std::string _textureFile;
    std::map<std::string, Rect> _frames;
};

// Pictures by name. The package's index says which sheet holds a frame, so one is found even before it is added.
namespace pictures {

// The frame of that name, else the file. One that is missing is reported; an empty name gives no picture.
Picture get(const std::string& name);
bool exists(const std::string& name);
// The file of the texture that holds the picture, which need not be loaded yet.
std::string textureFile(const std::string& name);

// The frame list "X.plist", whose texture is "X.png". Null when it is missing or broken.
Ref<Sheet> sheet(const std::string& plist);
// Loads a sheet with its texture and makes its frames known by name.
void addSheet(const std::string& plist, const std::string& textureFile);
void clear();

}  // namespace pictures
}  // namespace eng
