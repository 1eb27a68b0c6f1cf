#pragma once

#include <concepts>

#include "core/BaseLayer.h"
#include "net/SendPackage.h"
#include "net/SocketHandler.h"
#include "replies/Parse.h"

// The half of Requesting<> that is the same for every base.
class Requester : public SocketHandler {
protected:
    void listenForReplies();
    void stopListeningForReplies();
    // Sends the request, kept for resending. False, with a toast, for one that is too long to go at all.
    bool post(SendPackage request);
    static int filter(eng::Node* screen, RecvPackage* reply);
};

// Makes a screen or popup one that talks to the game server: its socketEventHandler() gets the replies to its
// requests for as long as it is in the scene. An override of onEnter() or onExit() calls this one first.
//
//     class MailLayer : public RequestLayer { ... };
//     class SellPopup : public Requesting<PopupWindows> { ... };
template <std::derived_from<BaseLayer> Base>
class Requesting : public Base, public Requester {
public:
    using Base::Base;

protected:
    // Sends a request that the player waits for, under the waiting overlay. See writeField() for the fields.
    template <class... Fields>
    void request(Command command, const Fields&... fields) {
        if (post(makeRequest(command, fields...)))
            this->showWaiting(BaseLayer::ReplyTimeout);
        else
            this->hideWaiting();
    }

    // The same without the overlay.
    template <class... Fields>
    void requestQuietly(Command command, const Fields&... fields) {
        post(makeRequest(command, fields...));
    }

    // How a handler begins: hides the overlay and gives the reply's command, or reports a refusal and gives -1.
    int accept(RecvPackage* reply) {
        this->hideWaiting();
        return filter(this, reply);
    }

    void onEnter() override {
        Base::onEnter();
        listenForReplies();
    }

    void onExit() override {
        Base::onExit();
        stopListeningForReplies();
    }
};

using RequestLayer = Requesting<BaseLayer>;
