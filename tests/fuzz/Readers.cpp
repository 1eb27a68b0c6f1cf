// libFuzzer's way into the readers of outside input. An input's first byte picks the reader.
#include <rapidjson/document.h>
#include <sys/mman.h>
#include <unistd.h>

#include "battle/record/FightRecord.h"
#include "data/Language.h"
#include "data/sheets/AllRows.h"
#include "data/sheets/SheetFiles.h"
#include "engine/render/Bitmap.h"
#include "login/LoginProtocol.h"
#include "net/RecvPackage.h"

namespace {

using Bytes = std::vector<uint8_t>;

void readPackage(const Bytes& bytes) {
    RecvPackage package(bytes);
    package.GetBuffer().GetString();
}

void readFight(const Bytes& bytes) {
    constexpr int Sources = static_cast<int>(FightTypeFrom::Tower) + 1;
    ReadBuffer in(bytes, IO_Endian::Big);
    // The cast to uint8_t keeps the remainder from being negative. The one value past the last
    // fight type, Sources itself, picks the stage record, which has a reader of its own.
    const int source = static_cast<uint8_t>(in.GetChar()) % (Sources + 1);
    const bool withExtra = in.GetBool();
    const auto record = source == Sources ? readStageRecord(in) : readFightRecord(in, FightTypeFrom(source), withExtra);
    // A record that was read must hold at least one wave; an abort is how a broken rule reaches
    // libFuzzer as a crash.
    if (record && record->waves.empty()) std::abort();
}

template <class Row>
void readSheet(const Bytes& bytes) {
    Sheet<Row> rows;
    sheet::readRows({.bytes = bytes}, rows);
}

void readLanguage(const Bytes& bytes) {
    constexpr int TextCount = 248;
    static const int file = memfd_create("language", 0);
    // One memory file serves all inputs, so it is emptied first: otherwise a short input would
    // keep the tail of a longer one before it.
    if (ftruncate(file, 0) != 0 || pwrite(file, bytes.data(), bytes.size(), 0) < 0) std::abort();
    if (!LoadResourceFromFile("/proc/self/fd/" + std::to_string(file), 0)) return;
    for (int id = 0; id < TextCount; ++id)
        if (std::strlen(LoadString(id)) > bytes.size()) std::abort();
}

void readLoginDocument(const Bytes& bytes) {
    rapidjson::Document document;
    // The iterative parser keeps its own stack, so deeply nested input cannot exhaust the call
    // stack. Parsing ends at the first zero byte.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(bytes.begin(), bytes.end()).c_str());
    if (!document.HasParseError()) readPlatformLogin(document, {});
}

void readLoginReply(const Bytes& bytes) {
    ReadBuffer in(bytes, IO_Endian::Big);
    readCentreLogin(in, *RoleInfo::getInstance());
}

void readPicture(const Bytes& bytes) {
    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto size = eng::Bitmap::sizeOf(file);
    const auto bitmap = eng::Bitmap::decode(file, "fuzzed.png");
    if (bitmap && bitmap->pixels.size() != static_cast<size_t>(bitmap->width) * bitmap->height) std::abort();
    // The size read from the header alone must agree with the decoded picture whenever both are
    // given.
    if (bitmap && size && (size->width != bitmap->width || size->height != bitmap->height)) std::abort();
}

// The first byte modulo eight is an index here, so moving an entry sends existing seeds to another
// reader.
constexpr void (*Readers[])(const Bytes&) = {
    readPackage,  readFight,         readSheet<dic_data_soldier>, readSheet<dic_data_pass>,
    readLanguage, readLoginDocument, readLoginReply,              readPicture,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](std::string_view) {});
    // An empty input has no byte to choose by and is passed over.
    if (size > 0) Readers[data[0] % std::size(Readers)]({data + 1, data + size});
    return 0;
}
