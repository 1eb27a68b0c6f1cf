#include "replies/RequestLayer.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "net/SocketMgr.h"
#include "replies/NetDataFilter.h"

namespace text_id {
enum { RequestTooLong = 52 };
}

void Requester::listenForReplies() { SocketMgr::getInstance()->RegisterSocketHandler(this); }

void Requester::stopListeningForReplies() { SocketMgr::getInstance()->UnRegisterSocketHandler(this); }

bool Requester::post(SendPackage request) {
    const bool fits = request.fits();
    // With the connection down it is not queued but kept, and goes out after the reconnect.
    SocketMgr::getInstance()->SendData(std::move(request), this, true);
    if (!fits) routes::showToast(lang::text(text_id::RequestTooLong));
    return fits;
}

int Requester::filter(eng::Node* screen, RecvPackage* reply) { return NetDataFilter::Filter(screen, reply); }
