/*
 * Checks the binary package format both ways: SendPackage writes a nine-byte header and typed
 * fields, and RecvPackage reads the header and inflates a compressed body. The header holds
 * length, command, status and order, two bytes each with the high byte first, then the compressed
 * flag. The length counts the header too.
 */
#include <gtest/gtest.h>

#include "net/RecvPackage.h"
#include "net/SendPackage.h"
#include "tests/src/net/connection/Compressed.h"

namespace {

Bytes bytesOf(SendPackage package) {
    // The package is a parameter and goes when the function returns, so its bytes are copied out.
    const auto data = package.GetData();
    return {data.begin(), data.end()};
}

// Reply 1050 with status 162 and order 0x9C40 around a compressed body.
Bytes compressedReply(const Bytes& body) { return compressedPackage(1050, body, 162, 0x9C40); }

Bytes bodyOf(RecvPackage& package) {
    ReadBuffer& body = package.GetBuffer();
    // Runs from the read position, which is just past the header in a fresh package, to the end.
    return {body.GetCurAddr(), body.GetCurAddr() + body.remaining()};
}

TEST(SendPackage, WritesTheHeaderAndEachFieldAtTheWidthOfItsType) {
    EXPECT_EQ(bytesOf(makeRequest(Command::Ranking)), (Bytes{0, 9, 0, 0x32, 0, 0, 0, 0, 0}));

    enum class Kind : int8_t { Second = 2 };
    SendPackage request = makeRequest(Command::BossFight, 258, int16_t{-2}, Kind::Second, true, "ab",
                                      std::array<int8_t, 2>{8, 9}, [](WriteBuffer& body) { body.Write('z'); });
    request.SetOrder(0x0102);
    // 258 takes four bytes, -2 two, the enum and the bool one each. The text has a length byte but
    // the array no count, and the function writes its own 'z': 9 + 14 = 23.
    const Bytes expected = {0, 23, 0x02, 0xD0, 0, 0, 1, 2, 0, 0, 0, 1, 2, 0xFF, 0xFE, 2, 1, 2, 'a', 'b', 8, 9, 'z'};
    EXPECT_EQ(bytesOf(request), expected);

    SendPackage copy;
    request.CloneSelf(copy);
    EXPECT_EQ(bytesOf(copy), expected);
    EXPECT_EQ(copy.GetBuffer().GetSize(), expected.size());
}

TEST(SendPackage, GrowsUpToTheLimit) {
    const auto withToken = [](size_t length) { return makeRequest(Command::Login, std::string(length, 't')); };
    // A text of 300 does not fit a length byte, so 0xFF is followed by two bytes, 0x012C. With the
    // header that makes 312, or 0x0138.
    Bytes expected = {0x01, 0x38, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0x01, 0x2C};
    expected.insert(expected.end(), 300, 't');
    EXPECT_EQ(bytesOf(withToken(300)), expected);
    // 9 + 3 + 10228 is 10240, the largest size that fits; one letter more is too much.
    EXPECT_TRUE(withToken(10228).fits());
    EXPECT_FALSE(withToken(10229).fits());
    EXPECT_FALSE(withToken(40000).fits());
}

TEST(RecvPackage, AnInflatedBodyKeepsItsHeaderAndItsTrueSize) {
    Bytes body(70000);
    for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i % 251);
    RecvPackage reply(compressedReply(body));
    // The order is signed here: 0x9C40 is 40000, and less 65536 gives -25536.
    EXPECT_EQ(std::tuple(reply.GetCommand(), reply.GetStatus(), reply.GetOrder()), std::tuple(1050, 162, -25536));
    EXPECT_TRUE(reply.header().compressed);
    // More than the two length bytes on the wire can express, so the length is set anew after
    // inflating.
    EXPECT_EQ(reply.header().length, 70009);
    EXPECT_EQ(bodyOf(reply), body);
}

TEST(RecvPackage, ABrokenStreamGivesWhatCouldBeInflated) {
    // A stored block that announces four bytes and breaks off after two; those two are kept.
    const Bytes cutShort = {0, 18, 4, 0x1A, 0, 0, 0, 1, 1, 0x78, 0x01, 0x01, 0x04, 0x00, 0xFB, 0xFF, 'a', 'b'};
    const Bytes noStream = {0, 11, 4, 0x1A, 0, 0, 0, 1, 1, 0xDE, 0xAD};
    for (const auto& [bytes, body] : {std::pair{cutShort, Bytes{'a', 'b'}}, {noStream, {}}}) {
        RecvPackage reply(bytes);
        EXPECT_EQ(reply.GetCommand(), 1050);
        EXPECT_EQ(bodyOf(reply), body);
    }
}

TEST(RecvPackage, ABodyThatInflatesPastTheLargestPackageIsBroken) {
    constexpr size_t Largest = RecvPackage::LargestInflated;
    // The last is 32 MB that take 32 KB on the wire.
    for (const auto& [bodySize, broken] :
         {std::pair{Largest - 9, false}, {Largest - 8, true}, {size_t(32) << 20, true}}) {
        Bytes body(bodySize, 'x');
        body.front() = 'a';
        RecvPackage reply(compressedReply(body));
        EXPECT_EQ(reply.isBroken(), broken) << bodySize;
        EXPECT_EQ(reply.GetCommand(), 1050);
        // Unlike a stream cut short, an oversized one yields no body at all, though its header
        // stays readable.
        EXPECT_EQ(bodyOf(reply), broken ? Bytes{} : body) << bodySize;
    }
}

}  // namespace
