// The screens that show text from the server, after the server has sent as much of it as a package can carry.

#include <zlib.h>

#include <array>

#include "data/PushStores.h"
#include "hub/HubTags.h"
#include "net/Command.h"
#include "net/SocketMgr.h"
#include "server/PracticeServer.h"
#include "server/core/Wire.h"
#include "server/model/Roster.h"
#include "tools/bench/GameBench.h"
#include "tools/drive/SceneTree.h"

namespace {

constexpr size_t LongText = 32000;
constexpr size_t WhisperText = 8 * 1024;
constexpr int Announcements = 3;  // as many as one package holds once inflated

// Words that go on for `length` bytes, in both scripts, numbered so that no two stretches are alike.
std::string longText(size_t length, int seed) {
    static const char* const words[] = {"Double loot in the Ember Wastes until dawn.", "夜色女神", "Raid at eight!",
                                        "The guild hall is open to all.", "星光", "%s%n", "Bring pets."};
    std::string text;
    for (int count = seed; text.size() < length; ++count)
        text += fmt::format("{} {} ", count, words[count % std::size(words)]);
    // Not in the middle of a character.
    size_t end = length;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void push(bench::Session& session, Push command, const server::Writer& body) {
    session.server().push(static_cast<int>(command), body.bytes());
}

// Announcements, and a full store of lines in both channels, all as long as they can be.
void flood(bench::Session& session) {
    server::Writer notices;
    notices.i8(Announcements);
    for (int i = 0; i < Announcements; ++i) notices.i8(0).str(longText(LongText, i * 1000));
    push(session, Push::Announcements, notices);
    for (int i = 0; i < int(ChatMgr::LinesKept) * 2; ++i) {
        const int channel = i % 2 ? game_data_chat::Guild : game_data_chat::World;
        push(session, Push::ChatLine,
             server::Writer().i8(channel).str("r1").i32(1).i32(i % 10).str("Flooder").str(longText(LongText, i)).str(
                 "23:59"));
    }
    session.waitUntil(
        [] {
            return NoticeMgr::getInstance()->notices.size() == Announcements &&
                   ChatMgr::getInstance()->guildLines.size() == ChatMgr::LinesKept;
        },
        "the flood");
    session.settle();
}

void tapText(bench::Session& session, const std::string& text) {
    const auto saying = [&](eng::Node& node) { return drive::infoOf(node).text == text; };
    session.waitUntil([&] { return drive::topmost(saying) != nullptr; }, text);
    session.driver().tap(drive::centreOf(*drive::topmost(saying)));
    session.settle();
}

const bench::Scenario hub("flood: the marquee", [](bench::Session& session) {
    flood(session);
    // The marquee takes the announcements at its next look.
    session.driver().step(3.5f);
});

const bench::Scenario chat("flood: chat", [](bench::Session& session) {
    flood(session);
    session.tap(hub_tag::Chat);
    session.settle();
});

const bench::Scenario whispers("flood: whispers", [](bench::Session& session) {
    flood(session);
    session.tap(hub_tag::Friends);
    std::pair<std::string, std::string> friendOf;
    session.server().withWorld([&](server::World& world) {
        const server::Role role = server::bots(world)[38];
        friendOf = {role.profile().name, role.id()};
    });
    tapText(session, friendOf.first);
    for (int i = 0; i < 10; ++i) {
        push(session, Push::PrivateMessage,
             server::Writer().str(friendOf.second).str(friendOf.first).i32(1).str(longText(WhisperText, i)).str(
                 "23:59"));
    }
    session.waitUntil([] { return FriendMgr::getInstance()->getChatData().text == longText(WhisperText, 9); },
                      "the whispers");
    session.settle();
});

// Packages as large as the game takes once inflated, arriving while the game is in the background, for as long as the
// network thread takes to read them all if nothing held it back.
const bench::Scenario background("flood: in background", [](bench::Session& session) {
    constexpr int Packages = 120;
    session.driver().background();
    const std::string text = longText(LongText, 0);
    for (int i = 0; i < Packages; ++i)
        push(session, Push::ChatLine, server::Writer().i8(1).str("r1").i32(1).i32(0).str(text).str(text).str(text));
    session.driver().step(18);
    session.driver().foreground();
    session.waitUntil([] { return ChatMgr::getInstance()->linesStored >= Packages; }, "the lines");
    session.settle();
});

// A package of zero bytes that takes a thousandth of its size on the wire, made without ever holding it whole.
server::Bytes bomb(Push command, size_t size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::vector<uint8_t> zeros(64 * 1024);
    std::array<uint8_t, 16 * 1024> out;
    server::Bytes packed(9);
    for (size_t left = size; left > 0 || stream.avail_in > 0;) {
        const size_t take = std::min(left, zeros.size());
        left -= take;
        stream.next_in = const_cast<uint8_t*>(zeros.data());
        stream.avail_in = static_cast<uInt>(take);
        do {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), out.data(), out.data() + out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const auto length = static_cast<uint16_t>(packed.size());
    const auto code = static_cast<uint16_t>(command);
    const uint8_t header[] = {uint8_t(length >> 8), uint8_t(length), uint8_t(code >> 8), uint8_t(code), 0, 0, 0, 0, 1};
    std::ranges::copy(header, packed.begin());
    return packed;
}

// Packages of 32 KB that inflate to 32 MB each, in the background.
const bench::Scenario bombs("flood: 32 MB in 32 KB", [](bench::Session& session) {
    constexpr int Packages = 20;
    const server::Bytes package = bomb(Push::ServerFull, 32'000'000);
    session.server().tamper([&](server::Bytes& sent) {
        if (sent.size() >= 4 && sent[2] * 256 + sent[3] == static_cast<int>(Push::ServerFull)) sent = package;
    });
    session.driver().background();
    for (int i = 0; i < Packages; ++i) session.server().push(static_cast<int>(Push::ServerFull));
    session.driver().step(Packages * 0.15f);
    session.server().tamper(nullptr);
    session.driver().foreground();
    session.waitUntil(
        [] {
            SocketConnection& connection = *SocketMgr::getInstance()->GetSocket();
            return !connection.isConnect() || !connection.isBusy();
        },
        "the end of the packages");
});

}  // namespace
