#pragma once

#include <rapidjson/fwd.h>

#include "base/Singleton.h"
#include "net/HttpTransport.h"

// Fetches the platform's login URL and answers with the JSON document found there.
class JsonHttpConnect : public Singleton<JsonHttpConnect>, public HttpTransport {
public:
    // The document is empty unless the code is Ok.
    using Callback = std::function<void(JsonHttpResponseCode code, const rapidjson::Document& document)>;

    void send(eng::Node* target, Callback callback);
    // The platform's login was cancelled: back to the login screen.
    static void cancelSocket();
};
