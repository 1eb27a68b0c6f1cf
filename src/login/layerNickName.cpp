/*
 * Takes a new player from a suggested name to a created role. Entering requests a random name, and
 * each readable suggestion replaces the text in the field. The creation reply fills MajorInfo,
 * starts the guide and lays a scene over the hidden form, after which a touch opens the hub.
 */
#include "login/layerNickName.h"

#include "bridge/GameJniHelper.h"
#include "data/MajorInfo.h"
#include "data/RoleInfo.h"
#include "data/Text.h"
#include "engine/stage/Stage.h"
#include "guide/NewbieGuide.h"
#include "login/LoginArt.h"
#include "ui/Layout.h"
#include "ui/LoadLayer.h"
#include "ui/Named.h"
#include "ui/effects/effectsMgr.h"

namespace text_id {
enum { NameIsEmpty = 75 };
}

namespace {

namespace tag {
enum { Create = 21, AnotherName = 22 };
}

constexpr int FirstGuideStep = 1;
constexpr int OpeningSceneZOrder = 1000;

}  // namespace

void layerNickName::onEnter() {
    RequestLayer::onEnter();
    addTitleBackdrop(*this);
    _root = &ui::addCentred(*this, "scenes/quorvel_account/quorvel_account_4.ExportJson",
                            std::bind_front(&layerNickName::buttonEventSelector, this));
    _name = &ui::named<eng::TextField>(*_root, "TextField");
    effectsMgr::addEffect8(this, {240, 576});
    sendGetNameReq();
}

void layerNickName::buttonEventSelector(eng::Widget& button) {
    if (button.tag() == tag::AnotherName) return sendGetNameReq();
    if (button.tag() != tag::Create) return;
    if (_name->text().empty()) return routes::showToast(lang::text(text_id::NameIsEmpty));
    sendCreateRoleReq(_name->text());
}

void layerNickName::sendGetNameReq() { request(Command::RandomName); }

void layerNickName::sendCreateRoleReq(const std::string& name) {
    const RoleInfo& account = *RoleInfo::getInstance();
    const MajorInfo& player = *MajorInfo::getInstance();
    const game_data_server* server = account.chosenServer();
    // With no chosen server the id is sent as 0. The casts fix the types that the request is built
    // from: one byte for the sex, two for the avatar.
    request(Command::CreateRole, account.userId, account.token, server ? server->id : 0, name,
            static_cast<int8_t>(player.sex), static_cast<int16_t>(player.avatar), player.channel);
}

void layerNickName::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::RandomName):
        // An unreadable reply leaves the name in the field untouched.
        if (const auto name = parse(reply, &ReadBuffer::GetString)) _name->setText(*name);
        break;
    case replyTo(Command::CreateRole):
        if (parse(reply, [](ReadBuffer& body) { MajorInfo::getInstance()->major2buffer(&body); })) onRoleCreated();
        break;
    }
}

void layerNickName::onRoleCreated() {
    _hasRole = true;
    // The step is set after the reply has been read into MajorInfo, so that reading cannot
    // overwrite it, and the same step is sent to the server.
    MajorInfo::getInstance()->guideStep = FirstGuideStep;
    NewbieGuide::getInstance()->sendGuideReq(FirstGuideStep);
    // Under the scene, the form's controls would take the touch that is to end it.
    _name->endEditing();
    _root->setVisible(false);
    addChild(eng::stage::load("publish/index_2.json"), OpeningSceneZOrder);
    GameJniHelper::submitExtendData();
}

bool layerNickName::onTouchBegan(const eng::Touch& touch) {
    // Until the creation reply has been read the flag is false, and a touch is merely passed on to
    // the base class.
    if (_hasRole) LoadLayer::open(LoadLayer::Hub);
    return RequestLayer::onTouchBegan(touch);
}
