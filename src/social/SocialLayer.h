#pragma once

#include "base/Routes.h"
#include "data/Text.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

namespace text_id {
enum { NothingWritten = 115, FriendRequestSent = 120 };
}

// Base of the social screens, which open over the hub and have one layout.
class SocialLayer : public RequestLayer {
protected:
    // Adds the layout, over the usual backdrop if asked, and sends its buttons' taps to buttonCallback().
    void loadLayout(const std::string& file, bool backdrop);
    virtual void buttonCallback(eng::Widget& button) = 0;
    // What is typed in that field; when it is empty, nothing, and the player is told.
    std::optional<std::string> written(int fieldTag, int complaint = text_id::NothingWritten);
    void close();

    eng::Widget* _root = nullptr;
};
