/*
 * Reads the guild replies into structs, field by field in wire order. Braced initialisers run from
 * left to right, so the order in which their elements are written is the order of the bytes;
 * turning one into a function call would lose that guarantee.
 */
#include "guild/GuildProtocol.h"

#include "base/ReadBuffer.h"

namespace {

GangMakeInfo readListedGuild(ReadBuffer& in) {
    return {in.GetInt(), in.GetString(), in.GetShort(),          in.GetInt(),
            in.GetInt(), in.GetInt(),    JoinRule(in.GetChar()), in.GetInt()};
}

memberData readMember(ReadBuffer& in) {
    return {in.GetString(), in.GetString(), in.GetInt(), in.GetShort(), in.GetInt(), GuildPosition(in.GetChar())};
}

// The avatar comes before the name here, unlike in a member's record, so the fields are set one by
// one. No position is sent, and that field keeps its default.
memberData readApplicant(ReadBuffer& in) {
    memberData applicant{in.GetString()};
    applicant.avatar = in.GetInt();
    applicant.name = in.GetString();
    applicant.level = in.GetShort();
    applicant.value = in.GetInt();
    return applicant;
}

}  // namespace

ListPage<GangMakeInfo> readGuildPage(ReadBuffer& body) {
    return {body.GetInt(), readList(body, body.GetChar(), readListedGuild)};
}

GuildBody readGuildBody(ReadBuffer& body) {
    // The names must follow both the struct's declaration order and the wire order.
    return {.name = body.GetString(),
            .level = body.GetShort(),
            .icon = body.GetInt(),
            .exp = body.GetInt(),
            .nextLevelExp = body.GetInt(),
            .memberCount = body.GetInt(),
            .maxMembers = body.GetInt(),
            .ownPosition = GuildPosition(body.GetChar()),
            .notice = body.GetString(),
            .members = readList(body, body.GetInt(), readMember)};
}

ListPage<memberData> readApplicants(ReadBuffer& body) {
    // This count is read as an int, while a guild page and the log use a char; mixing them up
    // would shift every later read.
    return {body.GetInt(), readList(body, body.GetInt(), readApplicant)};
}

std::vector<std::string> readDecided(ReadBuffer& body) { return readList(body, body.GetInt(), &ReadBuffer::GetString); }

std::vector<std::string> readGuildLog(ReadBuffer& body) {
    return readList(body, body.GetChar(), &ReadBuffer::GetString);
}
