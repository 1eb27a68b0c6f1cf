// The profile's sound switches, account changes and invitation panels.
#include "core/StoredCredentials.h"
#include "data/RoleInfo.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "net/LoginCentre.h"
#include "social/profile/JueSeLayer.h"
#include "social/profile/ProfileTags.h"
#include "ui/Layout.h"

using namespace eng;
namespace tag = profile_tag;

namespace text_id {
enum { AccountUpdated = 209, Rebate = 220 };
}

// Ties a check box and its knob to one kind of sound. A checked box means off, so the box starts
// as the opposite of isOpen.
void JueSeLayer::setUpSwitch(AudioType type, int boxTag, int knobTag) {
    auto& box = _root->get<CheckBox>(boxTag);
    Node& knob = _root->get(knobTag);
    // The knob's position is copied before anything moves it and serves as the "on" end from then
    // on.
    const auto follow = [this, type, &box, &knob, home = knob.position()](Widget&) {
        selectEvent(type, box.isChecked(), knob, home);
    };
    box.onTap(follow);
    box.setChecked(!AudioMgr::getInstance()->isOpen(type));
    // Called once by hand to bring the knob and the sound in line with the box. With music off,
    // the box is checked and the knob slides 92 to the right.
    follow(box);
}

// The knob goes to its end rather than by a distance, so that quick taps cannot push it off the switch.
void JueSeLayer::selectEvent(AudioType type, bool off, Node& knob, Vec2 knobHome) {
    constexpr float Travel = 92;
    // A slide still under way from an earlier tap would otherwise pull against the new one.
    knob.stopAllActions();
    knob.runAction(act::moveTo(0.2f, knobHome + Vec2(off ? Travel : 0, 0)));
    AudioMgr::getInstance()->setOpen(!off, type);
}

// Clears all three account fields whichever panel comes next, so nothing typed earlier shows up
// again. It is also the way back to the main panel after a successful change.
void JueSeLayer::tempLayoutSystem(int panelTag) {
    for (const int field : {tag::AccountField, tag::OldPasswordField, tag::NewPasswordField}) clearField(field);
    tempLayout(panelTag);
}

void JueSeLayer::sendModifyAccount(const std::string& newName) {
    // The id and token name the account; the current password goes along unchanged beside the new
    // name.
    const RoleInfo& account = *RoleInfo::getInstance();
    postToLoginCentre(
        makeRequest(CentreCommand::ChangeAccount, account.userId, account.token, newName, account.password));
}

void JueSeLayer::sendModifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    // Here the old password is the one typed by the player, not the one held in RoleInfo.
    const RoleInfo& account = *RoleInfo::getInstance();
    postToLoginCentre(
        makeRequest(CentreCommand::ChangePassword, account.userId, account.token, oldPassword, newPassword));
}

void JueSeLayer::postToLoginCentre(SendPackage package) {
    showWaiting();
    // After a platform login no login screen has named the centre.
    HttpConnect::getInstance()->setURL(LoginCentre::url());
    HttpConnect::getInstance()->send(std::move(package), this, [this](HttpResponseCode code, RecvPackage* reply) {
        httpResponseCallback(code, reply);
    });
}

// Finishes both kinds of account change, as either reply carries the name and the password
// together.
void JueSeLayer::httpResponseCallback(HttpResponseCode code, RecvPackage* reply) {
    // On a failed transfer only the waiting sign goes; the panel and the typed text stay for
    // another try.
    if (code != HttpResponseCode::Ok) return hideWaiting();
    const int command = accept(reply);
    if (command != replyTo(CentreCommand::ChangeAccount) && command != replyTo(CentreCommand::ChangePassword)) return;
    const auto changed = parse(reply, readCredentials);
    // An unreadable answer leaves the stored account as it was.
    if (!changed) return;

    RoleInfo::getInstance()->userName = changed->name;
    RoleInfo::getInstance()->password = changed->password;
    // The save is handed no values, so both must be in RoleInfo before it runs.
    stored_credentials::save();
    routes::showToast(lang::text(text_id::AccountUpdated));
    _root->get<Text>(tag::AccountName).setText(changed->name);
    tempLayoutSystem(tag::MainPanel);
}

// Builds the invitation popup afresh from the stored codes, count and rebates.
void JueSeLayer::yaoqingmaShow() {
    // A second reply would otherwise stack another popup on the first and lose hold of the old
    // one.
    if (_invitation) _invitation->removeFromParent();
    _invitation = &ui::addLayout(*this, "scenes/quorvel_juese/quorvel_juese_7.ExportJson",
                                 [this](Widget& button) { buttonCallback(button); });
    _invitation->get<Text>(tag::OwnCode).setText(myInviCode);
    _invitation->get<Text>(tag::BindCount).setNumber(bindCount);
    // The notice shows only when the list below stays empty.
    _invitation->get(tag::NoRebates).setVisible(_rebates.empty());
    for (const rebate& earned : _rebates) {
        Widget* row = _invitation->get<ListView>(tag::Rebates)
                          .pushItem(layouts::load("scenes/quorvel_juese/quorvel_juese_8.ExportJson"));
        row->get<Text>(tag::RebateLine).setText(lang::format(text_id::Rebate, earned.who, earned.what, earned.premium));
    }
}

void JueSeLayer::yqmbangdingShow() {
    // The exchange sets the flag and returns its old value, so a second tap on the button opens no
    // second popup.
    if (std::exchange(_bindOpen, true)) return;
    // The holder is as large as the window, so centring the layout by window coordinates also
    // centres it in the holder.
    Panel* holder = addChild(Panel::create(windowSize()));
    holder->setTouchEnabled(true);
    ui::addCentred(*holder, "scenes/quorvel_juese/quorvel_juese_6.ExportJson",
                   [this](Widget& button) { buttonCallback(button); });
    // Remembers the holder and not the layout inside it, so that removing it takes both away.
    _bindPopup = holder;
}
