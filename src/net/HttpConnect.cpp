/*
 * Sends a package's bytes as an HTTP body, tagged with its command, and turns the response body
 * back into a package.
 */
#include "net/HttpConnect.h"

void HttpConnect::send(SendPackage package, eng::Node* target, Callback callback) {
    if (!package.fits()) return callback(HttpResponseCode::Failed, nullptr);

    const auto bytes = package.GetData();
    start(std::to_string(package.GetCommand()), std::string(bytes.begin(), bytes.end()), target,
          [callback = std::move(callback)](const std::string* body) {
              // Nine bytes of header must be there before a package can be read from the body.
              if (!body || body->size() < PackageStruct::Size) return callback(HttpResponseCode::Failed, nullptr);
              RecvPackage reply({reinterpret_cast<const uint8_t*>(body->data()), body->size()});
              if (reply.isBroken()) return callback(HttpResponseCode::Failed, nullptr);
              callback(HttpResponseCode::Ok, &reply);
          });
}
