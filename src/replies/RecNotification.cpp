/*
 * Shows the connection-lost dialog and takes the player back into the game or to the login. A
 * retry hides the buttons, connects and sends the reconnect request. If the reply is a success,
 * the kept requests are queued again and the dialog goes; if it is refused, the buttons return.
 * Leaving the scene clears the reported flag, so a loss that lasts can be reported anew.
 */
#include "replies/RecNotification.h"

#include "base/Routes.h"
#include "core/StudioUtils.h"
#include "data/RoleInfo.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "net/GlobalSchedule.h"
#include "net/SocketMgr.h"
#include "replies/NetDataFilter.h"

namespace {

namespace tag {
enum { Retry = 4, BackToLogin = 5 };
}

constexpr int DialogZOrder = 9999;
constexpr int ContentZOrder = 4;
constexpr int ConnectAttempts = 2;
constexpr float ReconnectTimeout = 5;
constexpr float RetryPause = 3;

// The dialog is only ever shown for a connection that there is.
SocketConnection& connection() { return *SocketMgr::getInstance()->GetSocket(); }

}  // namespace

RecNotification* RecNotification::sharedRecLayer() {
    eng::Scene* scene = eng::director().runningScene();
    // A dialog that belongs to another scene is not reused: the running scene gets its own.
    if (!m_rec || m_rec->parent() != scene) m_rec = scene->addChild(create(), DialogZOrder);
    return m_rec;
}

bool RecNotification::isShown() { return m_rec && m_rec->parent() == eng::director().runningScene(); }

void RecNotification::globalReconnectCalllback() {
    RecNotification* dialog = sharedRecLayer();
    // The dialog may be one whose retry hid the buttons, so both effects of retry() are undone.
    dialog->hideWaiting();
    dialog->_content->setVisible(true);
}

bool RecNotification::init() {
    if (!RequestLayer::init()) return false;
    const auto root = StudioUtils::widgetFromJsonFile("quorvel_common_1.ExportJson");
    root->get<eng::Widget>(tag::Retry).onTap([this](eng::Widget&) { retry(); });
    root->get<eng::Widget>(tag::BackToLogin).onTap([this](eng::Widget&) { backToLogin(); });
    // A node of its own, so that a retry can hide the buttons while the dialog stays in the scene.
    _content = addChild(eng::Node::create(), ContentZOrder);
    _content->addChild(root);
    return true;
}

void RecNotification::onExit() {
    RequestLayer::onExit();
    // Also when a change of scene takes the dialog along: the next screen has to hear of the loss again.
    if (SocketMgr* sockets = SocketMgr::existingInstance()) sockets->SetReConnect(false);
}

bool RecNotification::onTouchBegan(const eng::Touch& touch) {
    eng::log("the connection-lost dialog takes a touch");
    return RequestLayer::onTouchBegan(touch);
}

void RecNotification::retry() {
    showWaiting(ReconnectTimeout);
    _content->setVisible(false);
    // This drops requests that were not written yet, but the kept ones remain for Reconnect().
    if (connection().isConnect()) connection().disconnect();

    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        // True may mean that the connect is still under way, so the second attempt serves only a
        // connect that fails at once.
        if (!connection().connectServer()) continue;
        connection().sendReconnectReq(RoleInfo::getInstance()->token, this);
        return;
    }
    // With both attempts failed, the dialog removes itself after the pause. onExit() then clears
    // the flag, and SocketMgr::Update() reports the loss again.
    after(RetryPause, [this] { UpdateData(); });
}

void RecNotification::backToLogin() {
    // Paused first, so that the connection closed here is not reported as a new loss.
    GlobalSchedule::pause();
    connection().disconnect();
    routes::showLoginScreen();
}

void RecNotification::UpdateData() {
    hideWaiting();
    removeFromParent();
}

void RecNotification::socketEventHandler(RecvPackage* reply) {
    hideWaiting();
    if (reply->GetCommand() != replyTo(Command::Reconnect)) return;
    if (filter(this, reply) == NetDataFilter::Refused) return _content->setVisible(true);
    // Kept requests wait for the server to accept the reconnect. False can simply mean that there
    // were none, so the result is not checked.
    connection().Reconnect();
    removeFromParent();
}
