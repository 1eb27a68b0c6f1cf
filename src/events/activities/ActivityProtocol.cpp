/*
 * Turns the bodies of activity replies into structs. The order of the reads is the wire format,
 * and each list is preceded by its count, so a field added or moved here shifts everything that is
 * read after it.
 */
#include "events/activities/ActivityProtocol.h"

namespace {

// Braces evaluate their initialisers from left to right, which keeps the reads in wire order.
// Arguments in a parenthesised call have no such guarantee.
activityBagData readItem(ReadBuffer& in) { return {in.GetInt(), in.GetShort()}; }

activityBaseData readRow(ReadBuffer& in) {
    activityBaseData row{in.GetInt(), in.GetInt(), in.GetInt(), ClaimState{in.GetChar()}, in.GetInt(), in.GetInt()};
    row.items = readList(in, in.GetChar(), readItem);
    return row;
}

}  // namespace

bool readCanTakeStamina(ReadBuffer& body) {
    constexpr size_t BytesBefore = 5, BytesAfter = 6;
    body.Skip(BytesBefore);
    const bool canTake = body.GetBool();
    body.Skip(BytesAfter);
    return canTake;
}

std::vector<activityNetData> readActivityList(ReadBuffer& body) {
    return readList(body, body.GetChar(), [](ReadBuffer& in) {
        return activityNetData{in.GetInt(), in.GetString(), in.GetBool()};
    });
}

RoleActivity readRoleActivity(ReadBuffer& body, ActivityRoleType kind) {
    RoleActivity activity{body.GetString(), body.GetString()};
    // For TotalRecharge nothing is read after the two days, and rows stays empty.
    if (kind != ActivityRoleType::TotalRecharge) activity.rows = readList(body, body.GetChar(), readRow);
    return activity;
}

std::map<int, bool> readActivityStates(ReadBuffer& body) {
    const auto entries = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return std::pair<int, bool>{in.GetChar(), in.GetBool()};
    });
    return {entries.begin(), entries.end()};
}
