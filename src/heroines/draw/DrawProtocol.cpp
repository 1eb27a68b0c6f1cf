/*
 * Parses the draw replies, a board or a result, field by field in wire order.
 */
#include "heroines/draw/DrawProtocol.h"

namespace {

DrawBoard::Slot readSlot(ReadBuffer& body) { return {body.GetInt(), body.GetBool()}; }

DrawnCard readCard(ReadBuffer& body) {
    const int id = body.GetInt();
    const bool hasSouls = body.GetBool();
    // Read even without the flag, so that the next field starts at the right place.
    const int souls = body.GetInt();
    return {id, hasSouls ? souls : DrawnCard::NoSouls};
}

}  // namespace

DrawBoard readDrawBoard(ReadBuffer& body) {
    // Braces evaluate left to right, which keeps the reads in order.
    return {readList(body, body.GetChar(), readSlot), body.GetInt(), body.GetInt(), body.GetInt(), body.GetInt()};
}

DrawResult readDrawResult(ReadBuffer& body) {
    return {readList(body, body.GetChar(), readCard), body.GetInt(), body.GetInt(), body.GetInt()};
}
