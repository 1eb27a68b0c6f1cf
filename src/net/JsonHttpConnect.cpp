#include "net/JsonHttpConnect.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "base/Routes.h"
#include "engine/base/Log.h"

void JsonHttpConnect::send(eng::Node* target, Callback callback) {
    eng::log("request tag = login");
    start("login", std::nullopt, target, [callback = std::move(callback)](const std::string* body) {
        rapidjson::Document document;
        if (!body) return callback(JsonHttpResponseCode::Failed, document);
        // Iterative, so that no depth of nesting overflows the stack. The body carries the token: it is never logged.
        const bool broken = document.Parse<rapidjson::kParseIterativeFlag>(body->c_str()).HasParseError();
        if (broken) eng::log("GetParseError %s\n", rapidjson::GetParseError_En(document.GetParseError()));
        callback(broken ? JsonHttpResponseCode::Failed : JsonHttpResponseCode::Ok, document);
    });
}

void JsonHttpConnect::cancelSocket() { routes::showLoginScreen(); }
