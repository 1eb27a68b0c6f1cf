#include "hub/HubProtocol.h"

Refill readRefill(ReadBuffer& body) { return {static_cast<BuyKind>(body.GetChar()), body.GetInt(), body.GetInt()}; }

std::map<int, bool> readActivityStates(ReadBuffer& body) {
    const auto entries = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return std::pair<int, bool>{in.GetChar(), in.GetBool()};
    });
    return {entries.begin(), entries.end()};
}
