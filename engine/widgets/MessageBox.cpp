/*
 * Builds a developer's message box from plain widgets: a dark layer that takes touches, with a
 * panel of title, message and OK on it. The box hangs on the running scene, which keeps it until
 * OK removes it.
 */
#include "engine/widgets/MessageBox.h"

#include <limits>

#include "engine/app/Director.h"
#include "engine/widgets/Panel.h"

namespace eng {
namespace {

class MessageBox : public ColorLayer {
public:
    MessageBox(const std::string& message, const std::string& title) : ColorLayer(Color::Black.withAlpha(160)) {
        setTouchEnabled(true);
        Panel* box = addChild(Panel::create({440, 220}));
        box->setBackgroundColor(Color::rgb(0x2b2b3a));
        box->setAnchor(anchor::Middle);
        box->setPosition(windowCentre());

        // Heights count from the bottom of the box, 220 high, so the title at 190 is near its top.
        const auto place = [&](const Ref<Text>& text, float y, Size size) {
            box->addChild(text)->setPosition({box->width() / 2, y});
            text->setSize(size);
        };
        place(Text::create(title, 24), 190, {400, 36});
        place(Text::create(message), 115, {400, 100});
        place(createMenuItem("OK", [this] { removeFromParent(); }), 32, {160, 48});
    }
};

}  // namespace

Ref<Text> createMenuItem(std::string title, std::function<void()> action) {
    constexpr float FontSize = 22;
    const Ref<Text> item = Text::create(std::move(title), FontSize);
    // `action` must not be empty, as a tap calls it unchecked.
    item->onTap([action = std::move(action)](Widget&) { action(); });
    return item;
}

void showMessageBox(const std::string& message, const std::string& title) {
    // Without a running scene nothing is shown.
    if (Scene* scene = director().runningScene()) {
        scene->addChild(make<MessageBox>(message, title), std::numeric_limits<int>::max());
    }
}

}  // namespace eng
