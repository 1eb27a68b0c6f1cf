#include "engine/app/Director.h"

#include <malloc.h>

#include <thread>

#include "engine/armature/ArmatureCache.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Pictures that no screen shows stay cached for a screen that comes back, as long as all pictures alive take no more
// than this. With every screen of the hub kept, the game grew past 300 MB resident.
constexpr size_t TextureBudget = size_t{128} << 20;

}  // namespace

// Never destroyed: nodes that outlive main() still ask for it. shutDown() releases what it holds.
Director& director() {
    static auto* instance = new Director;
    return *instance;
}

Director::Director() = default;

bool Director::launch(Application& application) {
#ifdef __GLIBC__
    // Pictures are decoded into buffers of megabytes, which go once the texture is uploaded. Left to itself, glibc
    // raises its threshold for mapping a block apart to the largest block freed, and then keeps such buffers in its
    // heaps after they are freed: at the hub that was a sixth of what the game held.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
    askWhatTheProcessorCanDo();
    _application = &application;
    return application.onLaunch();
}

void Director::runLoop() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    constexpr float LongestStep = 0.25f;  // a stall is not played back as a jump
    // A little under the interval, so that a display which paces the frames itself is never missed.
    constexpr auto ShortestFrame = std::chrono::duration_cast<Clock::duration>(Seconds(FrameInterval * 0.95f));

    textures::uploadOnArrival(true);
    for (auto last = Clock::now(); _view && !_ended;) {
        const auto now = Clock::now();
        _view->pollEvents(*this);
        update(std::min(Seconds(now - std::exchange(last, now)).count(), LongestStep));
        if (!_framesStopped && !holdsFrame()) {
            draw();
            _view->present();
        }
        std::this_thread::sleep_until(now + ShortestFrame);
    }
}

void Director::shutDown() {
    _hooks = {};
    _textInput = nullptr;
    // What a dying scene does may queue another one.
    while (_runningScene || !_scenes.empty()) {
        std::exchange(_scenes, {});
        switchScene();
    }
    discardTasks();
    releaseRemoved();
    events().post(ShutDownEvent);
    armatures::clear();
    pictures::clear();
    textures::clear();
    textures::uploadOnArrival(false);
    programs::clear();
    _renderer.reset();
    _view.reset();
    _application = nullptr;
    _touches = {};
    _timeScale = 1;
    _paused = _framesStopped = _inBackground = _ended = false;
}

void Director::enterBackground() {
    if (std::exchange(_inBackground, true)) return;
    touchCancel();
    if (_application) _application->onBackground();
}

void Director::enterForeground() {
    if (!std::exchange(_inBackground, false)) return;
    if (_application) _application->onForeground();
    events().post(ForegroundEvent);
}

void Director::setView(std::unique_ptr<View> view) { _view = std::move(view); }

bool Director::openView(const std::string& title, Size size, View::Mode mode) {
    std::string error;
    if (!_view) _view = View::open(title, size, mode, error);
    if (!_view) log("%s", error.c_str());
    return _view != nullptr;
}

Renderer& Director::renderer() {
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}

Rect Director::viewport() const {
    const Vec2 frame = (_view ? _view->frameSize() : _designSize).vec();
    const Vec2 fit = frame / _designSize.vec();
    const Vec2 shown = glm::max(glm::round(_designSize.vec() * std::min(fit.x, fit.y)), Vec2(1));
    return Rect::at(glm::floor((frame - shown) / 2.0f), {shown.x, shown.y});
}

Vec2 Director::toDesignPoint(Vec2 pixel) const {
    const Rect shown = viewport();
    pixel.y = (_view ? _view->frameSize() : _designSize).height - pixel.y;
    return (pixel - shown.origin()) / shown.size().vec() * _designSize.vec();
}

void Director::update(float dt) {
    runMainThreadTasks();
    if (_framesStopped) return;
    _deltaTime = dt;
    if (!_paused) _scheduler.advance(dt * _timeScale);
    releaseRemoved();
    switchScene();
    textures::uploadSomeAhead();
}

bool Director::holdsFrame() {
    constexpr int MostHeldFrames = 30;
    if (textures::isAwaited() && _heldFrames < MostHeldFrames) {
        ++_heldFrames;
        return true;
    }
    _heldFrames = 0;
    return false;
}

void Director::draw() {
    if (!_view || _framesStopped) return;
    renderer().drawFrame(_designSize, viewport(), [this] {
        if (_runningScene) _runningScene->visit({renderer(), {}, Color::White});
    });
}

void Director::replaceScene(Ref<Scene> scene) {
    popScene();
    pushScene(std::move(scene));
}

void Director::pushScene(Ref<Scene> scene) {
    _scenes.push_back(std::move(scene));
    if (!_runningScene) switchScene();
}

void Director::popScene() {
    if (_scenes.empty()) return;
    releaseLater(_scenes.back());
    _scenes.pop_back();
}

void Director::switchScene() {
    if (nextScene() == _runningScene.get()) return;
    touchCancel();
    if (_runningScene) {
        _runningScene->exit();
        if (std::ranges::find(_scenes, _runningScene) == _scenes.end()) _runningScene->cleanUpTree();
    }
    // The old screen is gone before the new one enters.
    releaseLater(std::exchange(_runningScene, nextScene()));
    releaseRemoved();
    if (!_runningScene) return;
    _runningScene->enter();
    // Once the new screen holds its own pictures.
    textures::keepWithin(TextureBudget);
    if (_hooks.scene) _hooks.scene();
}

// Destructors may remove further nodes.
void Director::releaseRemoved() {
    while (!_released.empty()) std::exchange(_released, {});
}

void Director::touchDown(Vec2 point) {
    // A scene that is about to be replaced takes no more touches.
    if (_framesStopped || !_runningScene || _runningScene.get() != nextScene()) return;
    setTextInput(nullptr);
    _touches.begin(*_runningScene, point, _hooks.touch);
}

void Director::touchMove(Vec2 point) { _touches.move(point); }

void Director::touchUp(Vec2 point) { _touches.end(point); }

void Director::setTextInput(TextInput* input) {
    TextInput* previous = std::exchange(_textInput, input);
    if (previous && previous != input) previous->endEditing();
}

}  // namespace eng
