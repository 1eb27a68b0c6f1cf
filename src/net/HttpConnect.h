#pragma once

#include "base/Singleton.h"
#include "net/HttpTransport.h"
#include "net/RecvPackage.h"
#include "net/SendPackage.h"

// Posts request packages to the login centre and answers with its reply packages.
class HttpConnect : public Singleton<HttpConnect>, public HttpTransport {
public:
    // The reply is null unless the code is Ok, and lives only during the call.
    using Callback = std::function<void(HttpResponseCode code, RecvPackage* reply)>;

    void send(SendPackage package, eng::Node* target, Callback callback);
};
