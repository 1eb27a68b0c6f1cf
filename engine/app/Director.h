#pragma once

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace eng {

class Renderer;

// Whatever has the keyboard.
class TextInput {
public:
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard has gone elsewhere, or Enter was pressed.
    virtual void endEditing() = 0;

protected:
    ~TextInput() = default;
};

// Owns the view and the scenes, and runs the frames. Main thread only.
class Director {
public:
    static constexpr float FrameInterval = 1.0f / 60;

    struct Hooks {
        std::function<void(const Touch&)> touch;  // each time a listener claims a touch
        std::function<void(int)> button;          // a widget with a callback is pushed down, with 0
        std::function<void()> scene;              // a new scene has become the running one
    };

    // The application's life.

    // Hands control to the application, which must live until shutDown().
    bool launch(Application& application);
    // Runs frames in real time until end() is called or the window is closed.
    void runLoop();
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }
    // Releases the scenes, the caches and the view, and leaves the director as it was at first.
    void shutDown();
    // Both tell the application, which decides whether frames stop.
    void enterBackground();
    void enterForeground();

    // The view.

    View* view() const { return _view.get(); }
    void setView(std::unique_ptr<View> view);
    // Opens a window unless there is a view. False, with one line in the log, when that cannot be done.
    bool openView(const std::string& title, Size size, View::Mode mode = View::Mode::Window);
    Renderer& renderer();
    // The area that is shown whole, with borders where the window's shape differs.
    Size designSize() const { return _designSize; }
    void setDesignSize(Size size) { _designSize = size; }
    // From a pixel of the window, counted from its top left.
    Vec2 toDesignPoint(Vec2 pixel) const;

    // Frames.

    // One frame without its drawing: main-thread tasks, timers and actions, then a pending change of scene.
    void update(float dt);
    // Draws the running scene, if there is a view.
    void draw();
    // Whether the window keeps its last frame rather than draw this one: a screen appears once its pictures have
    // been decoded, rather than piece by piece. Asked once a frame, after update().
    bool holdsFrame();
    // Stopped: no frames; only tasks handed to the main thread still run.
    void stopFrames() { _framesStopped = true; }
    void startFrames() { _framesStopped = false; }
    // Paused: the scene is drawn, but its time stands still.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    // The length of the last frame, unscaled.
    float deltaTime() const { return _deltaTime; }
    Scheduler& scheduler() { return _scheduler; }
    Hooks& hooks() { return _hooks; }

    // Scenes. The first one runs at once; later changes take effect when the frame's update ends.

    Scene* runningScene() const { return _runningScene; }
    // The scene that will run once a pending change has taken effect.
    Scene* nextScene() const { return _scenes.empty() ? nullptr : _scenes.back().get(); }
    void replaceScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    void popScene();
    // Keeps an object alive until the frame's update ends.
    void releaseLater(Ref<Object> object) { _released.push_back(std::move(object)); }

    // Input, in design points.

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel() { _touches.cancel(); }
    void pressBack() { _backKey.emit(); }
    Subscription onBackKey(std::function<void()> listener) { return _backKey.connect(std::move(listener)); }
    // Null while nothing is being typed into.
    TextInput* textInput() const { return _textInput; }
    void setTextInput(TextInput* input);

private:
    friend Director& director();
    Director();

    Rect viewport() const;
    void switchScene();
    void releaseRemoved();

    Application* _application = nullptr;
    std::unique_ptr<View> _view;
    std::unique_ptr<Renderer> _renderer;
    Size _designSize{960, 576};
    Hooks _hooks;
    Scheduler _scheduler;
    TouchDispatcher _touches;
    Signal<> _backKey;
    TextInput* _textInput = nullptr;

    std::vector<Ref<Scene>> _scenes;
    Ref<Scene> _runningScene;
    std::vector<Ref<Object>> _released;

    float _timeScale = 1;
    float _deltaTime = FrameInterval;
    bool _paused = false;
    bool _framesStopped = false;
    int _heldFrames = 0;
    bool _inBackground = false;
    bool _ended = false;
};

Director& director();

}  // namespace eng
