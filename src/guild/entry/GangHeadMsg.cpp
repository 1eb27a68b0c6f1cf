/*
 * Borrows the picture panel of the profile layout, lets the player page through the emblems and
 * hands the chosen one to the callback before closing.
 */
#include "guild/entry/GangHeadMsg.h"

#include "guild/GuildViews.h"
#include "ui/Layout.h"

using namespace eng;

namespace {

namespace tag {
enum { Panel = 26, Close = 29, Confirm = 415, PreviousPage = 416, NextPage = 417 };
}

constexpr int Emblems = 70;

}  // namespace

void GangHeadMsg::loadSource() {
    // Of the profile's panels, only the one with the pictures is kept.
    Widget& profile = ui::addLayout(*this, "scenes/quorvel_juese/quorvel_juese.ExportJson",
                                    [this](Widget& button) { buttonCallback(button.tag()); });
    // The panel is the profile's child, so it has to move here before the profile is removed.
    // `profile` is not used after that.
    Node& panel = *addChild(&profile.get(tag::Panel), 1);
    profile.removeFromParent();
    panel.setAnchor({0.5f, 0.5f});
    panel.setPosition(windowCentre());
    panel.setVisible(true);
    // Taken after the panel has been placed, since its bounds depend on anchor and position.
    setTouchRect(panel.bounds());
    setShowData(panel);
}

void GangHeadMsg::setShowData(Node& panel) {
    _picker.emplace(panel, Emblems, [](int icon, ImageView& picture) { picture.setPicture(guild::emblem(icon)); });
}

void GangHeadMsg::buttonCallback(int button) {
    switch (button) {
    case tag::PreviousPage: return _picker->turnPage(-1);
    case tag::NextPage: return _picker->turnPage(1);
    case tag::Confirm:
        // Without a callback, Confirm merely closes the popup.
        if (_onChosen) _onChosen(_picker->selected());
        return quit();
    case tag::Close: return quit();
    }
}
