/*
 * Turns server messages into era lists and maps, and a map's states back into bytes. The order of
 * the reads is the format itself, so moving one shifts all that follow.
 */
#include "modes/exploration/ExplorationProtocol.h"

#include "engine/base/Log.h"

EraList readEraList(ReadBuffer& body) {
    EraList list{body.GetInt()};
    if (list.currentEra != 0) return list;
    list.eras = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return CamryListData{in.GetInt(), static_cast<EMCamryListState>(in.GetChar()), in.GetChar(), in.GetInt()};
    });
    return list;
}

NetMap readNetMap(ReadBuffer& body) {
    NetMap map{body.GetInt(), body.GetChar(), body.GetChar()};
    // Checked one by one, because two negative sizes multiply to a plausible count: -2 * -3 = 6.
    if (map.columns < 0 || map.rows < 0) body.fail();
    map.cells = readList(body, map.columns * map.rows, [number = 0](ReadBuffer& in) mutable {
        CamryThruNetData cell{static_cast<CamryThruNetData::State>(in.GetChar()),
                              static_cast<CamryThruNetData::Kind>(in.GetChar())};
        // An empty cell is sent without an id; reading one would swallow the start of the next
        // cell.
        if (cell.kind != CamryThruNetData::Kind::Nothing) cell.id = in.GetInt();
        eng::log("num:%d,state:%d", number++, static_cast<int>(cell.state));
        return cell;
    });
    map.premiumSpent = body.GetInt();
    map.spare = body.GetInt();
    map.freeFogClears = body.GetInt();
    return map;
}

void writeCellStates(WriteBuffer& body, const NetMap& map) {
    body.Write(static_cast<char>(map.columns));
    body.Write(static_cast<char>(map.rows));
    // Goes out in the order the cells were read, column by column.
    for (const CamryThruNetData& cell : map.cells) body.Write(static_cast<char>(cell.state));
}
