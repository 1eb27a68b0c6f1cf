/*
 * Gives the social screens their common layout loading, input check and way of closing.
 */
#include "social/SocialLayer.h"

#include "engine/widgets/TextField.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"

void SocialLayer::loadLayout(const std::string& file, bool backdrop) {
    if (backdrop) BGMgr::addBG(this);
    _root = &ui::addLayout(*this, file, [this](eng::Widget& button) { buttonCallback(button); });
}

std::optional<std::string> SocialLayer::written(int fieldTag, int complaint) {
    const std::string& text = get<eng::TextField>(fieldTag).text();
    if (!text.empty()) return text;
    routes::showToast(lang::text(complaint));
    return std::nullopt;
}

void SocialLayer::close() {
    // The hub is told first, while this layer surely still exists; removing it from its parent may
    // free it.
    routes::returnToHub(this);
    removeFromParent();
}
