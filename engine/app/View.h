#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Window;

namespace eng {

class Director;

// The window with its OpenGL ES 2 context, and the source of input.
class View {
public:
    enum class Mode { Window, Headless };

    // Null, with one line in `error`, when there is no display or no ES 2.
    static std::unique_ptr<View> open(const std::string& title, Size size, Mode mode, std::string& error);
    ~View();

    // In pixels.
    Size frameSize() const;
    // Hands the mouse (as touches), keys, typing and the window's state to the director.
    void pollEvents(Director& director);
    // Shows the frame just drawn.
    void present();
    // Waits until the GPU has drawn everything.
    void finish();
    // The frame just drawn.
    Bitmap readPixels() const;

    static void setClipboard(const std::string& text);

private:
    View(SDL_Window* window, void* context) : _window(window), _context(context) {}

    SDL_Window* _window;
    void* _context;
};

}  // namespace eng
