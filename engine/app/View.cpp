/*
 * Opens a window, or an offscreen surface when headless, with an OpenGL ES 2 context through SDL,
 * and turns SDL's events into calls on the director. open() sets hints, starts the video
 * subsystem, then makes the window and the context, in that order because each depends on the one
 * before. Mouse positions are scaled from window units to pixels here, and the director takes them
 * on to design points.
 */
#include "engine/app/View.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

#include "engine/app/Director.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded, so that what its globals hold is not taken for a leak.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace eng {
namespace {

// Without a display, SDL falls back to drivers that show nothing.
bool showsNothing() {
    // Needs the video subsystem running: before that SDL returns null, from which a string_view
    // cannot be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void handleKey(const SDL_KeyboardEvent& event, Director& director) {
    const SDL_Keycode key = event.keysym.sym;
    // Key repeats do not count, so holding the key down goes back only once.
    const bool back = (key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat;
    TextInput* input = director.textInput();
    if (!input) {
        if (back) director.pressBack();
    } else if (back || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        // While something is being typed into, the back key only ends the typing; setTextInput()
        // tells the old input so.
        director.setTextInput(nullptr);
    } else if (key == SDLK_BACKSPACE) {
        input->deleteBackward();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over ownership of the text, which has to be freed with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        input->insertText(text.get());
    }
}

}  // namespace

std::unique_ptr<View> View::open(const std::string& title, Size size, Mode mode, std::string& error) {
    const bool headless = mode == Mode::Headless;
    // SDL reads this hint when video starts. Override priority beats a driver named in the
    // environment, while default priority gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : nullptr,
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // With SDL's handlers in place, an interrupt arrives as SDL_QUIT and ends the loop; headless,
    // it keeps its usual effect on the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // From here on the destructor undoes whatever has been done.
    std::unique_ptr<View> view(new View(nullptr, nullptr));
    // Can be asked only now, as SDL picks the driver during the start above, and a fallback counts
    // as success there.
    if (!headless && showsNothing()) {
        error = "no display to open a window on";
        return nullptr;
    }

    // SDL applies these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    view->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(size.width), static_cast<int>(size.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (view->_window) view->_context = SDL_GL_CreateContext(view->_window);
    // Catches a failed window as well, since the context then stays null.
    if (!view->_context) {
        error = std::string("no OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    GLint largestTexture = 0;
    // Needs a current context, which creating one has just made it.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    setLargestTexture(std::min<int>(largestTexture, LargestPictureSide));
    return view;
}

View::~View() {
    // The context goes before the window it draws to, and video last. A half-built view has null
    // for what was never made.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size View::frameSize() const {
    int width = 0, height = 0;
    // In pixels, which on a high-density display are more than the window units that events use.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void View::pollEvents(Director& director) {
    const auto point = [&](int x, int y) {
        int width = 1;
        SDL_GetWindowSize(_window, &width, nullptr);
        // In a window 800 units wide with 1600 pixels, x = 100 becomes 200. The ratio of the
        // widths serves both axes.
        return director.toDesignPoint(Vec2(x, y) * (frameSize().width / static_cast<float>(width)));
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: director.end(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) director.touchDown(point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) director.touchUp(point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Without the left button held, motion is no touch.
            if (event.motion.state & SDL_BUTTON_LMASK) director.touchMove(point(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN: handleKey(event.key, director); break;
        case SDL_TEXTINPUT:
            // Typed characters come this way, already composed; Enter, Backspace and pasting go
            // through handleKey().
            if (TextInput* input = director.textInput()) input->insertText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // The director ignores a repeated change, so several such events in a row do no harm.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) director.enterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                director.enterForeground();
            }
            break;
        }
    }
}

void View::present() { SDL_GL_SwapWindow(_window); }

void View::finish() { glFinish(); }

// Reads the back buffer, whose contents are undefined after a swap, so call it between drawing and
// present().
Bitmap View::readPixels() const {
    Bitmap frame{static_cast<int>(frameSize().width), static_cast<int>(frameSize().height)};
    std::vector<Color> bottomUp(static_cast<size_t>(frame.width) * frame.height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    frame.pixels.reserve(bottomUp.size());
    // OpenGL gives the bottom row first. Walking back a row at a time turns rows 0, 1, 2 into 2,
    // 1, 0.
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= frame.width) {
        frame.pixels.insert(frame.pixels.end(), end - frame.width, end);
    }
    // Blending leaves its own alpha in the frame, which would make parts of the picture
    // see-through.
    for (Color& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

void View::setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace eng
