#include "ui/popups/Toast.h"

#include "engine/app/Director.h"
#include "engine/base/Events.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"

namespace {

constexpr int ZOrder = 10000;
constexpr int TextTag = 14;
constexpr float LongestLine = 620;
constexpr eng::Size Padding{64, 28};

void fitAround(eng::Widget& plate, eng::Text& label) {
    if (label.width() > LongestLine) label.setSize({LongestLine, 0});
    plate.setSize({label.textExtent().width + Padding.width, label.height() + Padding.height});
    label.setPosition(plate.size().centre());
}

}  // namespace

// Its pictures have to go before the engine's textures do.
Toast::Toast() : _shutDown(eng::events().listen(eng::ShutDownEvent, [](const eng::Event&) { destroyInstence(); })) {}

Toast* Toast::getInstence() {
    if (!pToast) pToast = eng::make<Toast>();
    pToast->removeFromParent();
    return pToast;
}

void Toast::destroyInstence() {
    if (const eng::Ref<Toast> toast = std::exchange(pToast, nullptr)) toast->removeFromParent();
}

void Toast::showToast(const std::string& text, float seconds) { showToast(eng::director().nextScene(), text, seconds); }

void Toast::showToast(eng::Node* node, const std::string& text, float seconds) {
    if (!node || text.empty()) return;
    removeAllChildren();
    eng::Widget& plate = ui::addCentred(*this, "quorvel_common_4.ExportJson");
    eng::Text& label = plate.get<eng::Text>(TextTag);
    label.setText(text);
    fitAround(plate, label);
    node->addChild(this, ZOrder, Tag);
    scheduleOnce("leave", seconds, [this] { removeFromParent(); });
}

void Toast::onExit() {
    eng::Scene* next = eng::director().nextScene();
    const bool sceneIsLeaving = dynamic_cast<eng::Scene*>(parent()) && !parent()->isRunning();
    if (sceneIsLeaving && next && next != parent()) next->addChild(this);
}
