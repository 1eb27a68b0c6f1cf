/*
 * Pins down the byte format shared by WriteBuffer and ReadBuffer, and how each behaves on bad
 * input. One byte sequence serves as the expected output of the writer and as the input of the
 * reader, so the two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "base/ReadBuffer.h"
#include "base/WriteBuffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const WriteBuffer& out) { return {out.written().begin(), out.written().end()}; }

ReadBuffer readerOf(const Bytes& bytes) { return {bytes, IO_Endian::Big}; }

const Bytes OneOfEach = {0x80, 0xFF, 0xFE, 0x00, 0x00, 0x01, 0x02, 0x3F, 0xC0, 0x00, 0x00, 0x00, 0x02, 'h', 'i'};

TEST(WriteBuffer, WritesBigEndianAndGrowsPastItsSize) {
    WriteBuffer out(2, IO_Endian::Big);
    out.Write(int8_t{-128});
    out.Write(int16_t{-2});
    // An int takes four bytes, highest first: 258 is 1 * 256 + 2, written 00 00 01 02.
    out.Write(258);
    out.Write(1.5f);
    out.Write("");
    out.Write("hi");
    EXPECT_EQ(bytesOf(out), OneOfEach);

    // Writing at an offset overwrites bytes 1 and 2 and leaves the position at the end, so that a
    // value can be filled in later.
    out.Write(1, uint16_t{0x1234});
    EXPECT_EQ(out.GetPos(), OneOfEach.size());
    EXPECT_EQ(out.GetData()[1], 0x12);
    EXPECT_EQ(out.GetData()[2], 0x34);
}

TEST(WriteBuffer, LongStringsTakeATwoByteLength) {
    WriteBuffer out(0, IO_Endian::Big);
    out.Write(std::string(127, 'a'));
    out.Write(std::string(128, 'b'));

    Bytes expected = {0x7F};
    expected.insert(expected.end(), 127, 'a');
    // Lengths up to 127 fit in one byte. From 128 on, 0xFF announces a length of two bytes, here
    // 0x0080.
    expected.insert(expected.end(), {0xFF, 0x00, 0x80});
    expected.insert(expected.end(), 128, 'b');
    EXPECT_EQ(bytesOf(out), expected);

    ReadBuffer in = readerOf(expected);
    EXPECT_EQ(in.GetString(), std::string(127, 'a'));
    EXPECT_EQ(in.GetString(), std::string(128, 'b'));

    // One more than 32767, the largest length a signed 16-bit value can hold.
    out.Write(std::string(32768, 'c'));
    EXPECT_TRUE(out.failed());
}

TEST(ReadBuffer, ReadsSignedBigEndianValues) {
    ReadBuffer in = readerOf(OneOfEach);
    EXPECT_EQ(in.GetChar(), -128);
    EXPECT_EQ(in.GetShort(), -2);
    EXPECT_EQ(in.GetInt(), 258);
    EXPECT_EQ(in.GetFloat(), 1.5f);
    EXPECT_EQ(in.GetString(), "");
    EXPECT_EQ(in.GetString(), "hi");
    EXPECT_FALSE(in.failed());
}

TEST(ReadBuffer, IsLittleEndianUnlessToldAndKeepsItsOwnCopy) {
    Bytes bytes = {0x01, 0x00};
    ReadBuffer in;
    ASSERT_TRUE(in.Attach(bytes.data(), bytes.size()));
    bytes[0] = 9;
    // A refused Attach leaves the earlier content readable.
    EXPECT_FALSE(in.Attach(nullptr, 5));
    EXPECT_EQ(in.GetShort(), 1);
    in.SetPos(0);
    in.SetEndian(IO_Endian::Big);
    EXPECT_EQ(in.GetShort(), 256);
}

TEST(ReadBuffer, AStringEndsAtAZeroByteButIsPassedWhole) {
    ReadBuffer in = readerOf({3, 'a', 0, 'b', 7});
    // The length covers 'a', the zero and 'b'. The text stops at the zero, but the position moves
    // past all three, on to the 7.
    EXPECT_EQ(in.GetString(), "a");
    EXPECT_EQ(in.GetChar(), 7);
}

TEST(ReadBuffer, StaysFailedAfterAReadPastTheEnd) {
    ReadBuffer in = readerOf({1, 2, 3});
    EXPECT_EQ(in.GetInt(), 0);
    EXPECT_EQ(in.GetChar(), 0);
    // Going back to readable bytes does not clear the failure, so one check after a series of
    // reads is enough.
    in.SetPos(0);
    EXPECT_EQ(in.GetChar(), 0);
    EXPECT_TRUE(in.failed());
}

TEST(ReadBuffer, RefusesBadStrings) {
    // In turn: no length at all, fewer characters than promised, a first byte that is neither a
    // short length nor 0xFF, half of a long length, and a negative long length.
    for (const Bytes& bytes : {Bytes{}, {3, 'a'}, {0x80, 'a'}, {0xFF, 0x00}, {0xFF, 0x80, 0x00, 'a'}}) {
        ReadBuffer in = readerOf(bytes);
        EXPECT_EQ(in.GetString(), "");
        EXPECT_TRUE(in.failed()) << testing::PrintToString(bytes);
    }
}

TEST(ReadList, GivesTheWholeListOrNothing) {
    const auto read = [](ReadBuffer& in) { return readList(in, in.GetInt(), &ReadBuffer::GetShort); };
    ReadBuffer whole = readerOf({0, 0, 0, 2, 0, 5, 0, 6});
    EXPECT_EQ(read(whole), (std::vector<int16_t>{5, 6}));
    EXPECT_FALSE(whole.failed());

    // The first list breaks off inside its second value, and the 5 already read is dropped too.
    // The other counts are far too large and negative.
    for (const Bytes& bytes : {Bytes{0, 0, 0, 2, 0, 5, 0}, {0x7F, 0xFF, 0xFF, 0xFF, 0, 5}, {0xFF, 0xFF, 0xFF, 0xFF}}) {
        ReadBuffer in = readerOf(bytes);
        EXPECT_TRUE(read(in).empty());
        EXPECT_TRUE(in.failed()) << testing::PrintToString(bytes);
    }
}

}  // namespace
