#pragma once

#include "replies/RequestLayer.h"

// The connection-lost dialog: the player retries, which resends what was unanswered, or goes back to the login.
class RecNotification : public RequestLayer {
public:
    static eng::Ref<RecNotification> create() { return eng::make<RecNotification>(); }
    // The dialog on the running scene, which is added if it is not there.
    static RecNotification* sharedRecLayer();
    // Whether the dialog is on the running scene, retrying or waiting for an answer: nothing beneath it may open.
    static bool isShown();
    // The socket manager's callback for a lost connection.
    static void globalReconnectCalllback();

    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onExit() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void retry();
    void backToLogin();
    // Takes the dialog away; a connection that is still lost is then reported anew.
    void UpdateData();

    static inline eng::Weak<RecNotification> m_rec;

    eng::Node* _content = nullptr;
};
