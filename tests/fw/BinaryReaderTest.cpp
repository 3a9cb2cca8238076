/*
 * Checks the binary reader against the writer's output, against hand-made bytes and against
 * damaged input. Values carry no type marks, so they have to be read in the order they were
 * written. Strings start with a length in groups of seven bits, lowest group first, where a set
 * top bit says that another byte follows. Running out of data and a malformed length both end in
 * the same exception type.
 */
#include <gtest/gtest.h>

#include "fw/BinaryReader.h"
#include "fw/BinaryWriter.h"

using Bytes = std::vector<uint8_t>;

namespace {

TEST(BinaryReaderTest, ReadsWhatTheWriterWrote) {
    fw::BinaryWriter w;
    w.WriteInt32(-123456);
    w.WriteBool(true);
    w.WriteString("");
    // 300 is past 127, so this length takes two prefix bytes, where the empty string before it
    // takes one.
    w.WriteString(std::string(300, 'q'));
    w.WriteByte(200);
    // Three characters in five UTF-8 bytes, which have to come back unchanged.
    w.WriteString("\xC3\xA9t\xC3\xA9");
    w.WriteBool(false);

    fw::BinaryReader r(w.Data());
    EXPECT_EQ(r.ReadInt32(), -123456);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadString(), std::string(300, 'q'));
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_EQ(r.ReadString(), "\xC3\xA9t\xC3\xA9");
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(r.Position(), w.Size());
}

TEST(BinaryReaderTest, AnyNonZeroByteIsTrue) {
    Bytes bytes{0, 1, 2, 0x80, 0xFF};
    fw::BinaryReader r(bytes);
    EXPECT_FALSE(r.ReadBool());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.ReadBool());
}

TEST(BinaryReaderTest, DecodesKnownLengthPrefixes) {
    struct Case {
        Bytes prefix;
        uint32_t value;
    } cases[] = {
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xAC, 0x02}, 300},
        {{0x80, 0x00}, 0},  // an over-long but well-formed encoding
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0xFFFFFFFFu},
    };
    // For 300, 0xAC gives its low seven bits, 44, and 0x02 adds 2 * 128 = 256. In the five-byte
    // case the last byte supplies just the top four bits, which is why 0x0F is the largest it can
    // hold.
    for (const auto& c : cases) {
        fw::BinaryReader r(c.prefix);
        EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// Damaged files: every one of these must throw without reading or allocating past the data.
TEST(BinaryReaderTest, ShortOrDamagedDataThrows) {
    struct Case {
        const char* what;
        Bytes bytes;
        void (*read)(fw::BinaryReader&);
    } cases[] = {
        {"int from three bytes", {1, 2, 3}, [](fw::BinaryReader& r) { r.ReadInt32(); }},
        {"bool from nothing", {}, [](fw::BinaryReader& r) { r.ReadBool(); }},
        {"byte from nothing", {}, [](fw::BinaryReader& r) { r.ReadByte(); }},
        {"string longer than the data", {5, 'a', 'b'}, [](fw::BinaryReader& r) { r.ReadString(); }},
        {"huge string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}, [](fw::BinaryReader& r) { r.ReadString(); }},
        {"length cut short", {0x80, 0x80}, [](fw::BinaryReader& r) { r.ReadString(); }},
        {"six length groups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, [](fw::BinaryReader& r) { r.ReadString(); }},
        {"length above 32 bits", {0x80, 0x80, 0x80, 0x80, 0x10}, [](fw::BinaryReader& r) { r.ReadString(); }},
        {"bytes past the end", {1, 2}, [](fw::BinaryReader& r) { r.ReadBytes(3); }},
        {"absurd byte count", {1, 2}, [](fw::BinaryReader& r) { r.ReadBytes(SIZE_MAX); }},
    };
    // The huge length decodes to 0x7FFFFFFF, a well-formed prefix that fails because one byte
    // follows it. In the case above 32 bits, 0x10 in the fifth byte would set bit 32.
    for (const auto& c : cases) {
        fw::BinaryReader r(c.bytes);
        EXPECT_THROW(c.read(r), fw::EndOfStreamError) << c.what;
    }
}

TEST(BinaryReaderTest, FailedReadOfAValueLeavesPositionBeforeIt) {
    Bytes bytes{7, 1, 2};
    fw::BinaryReader r(bytes);
    EXPECT_EQ(r.ReadByte(), 7);
    // Four bytes are needed and two are left; the failed read must consume neither, so ReadBytes
    // can still fetch both.
    EXPECT_THROW(r.ReadInt32(), fw::EndOfStreamError);
    EXPECT_EQ(r.Position(), 1u);
    EXPECT_EQ(r.ReadBytes(2), (Bytes{1, 2}));
    EXPECT_THROW(r.ReadByte(), fw::EndOfStreamError);
}

TEST(BinaryReaderTest, ReadsOverASpanOfALargerBuffer) {
    Bytes bytes{9, 9, 0x2A, 0, 0, 0, 9};
    // The view covers 0x2A, 0, 0, 0, which is 42 with the lowest byte first. The 9 after it is
    // still in the buffer, so the next read throws only if the reader stops at the end of the
    // span.
    fw::BinaryReader r(std::span<const uint8_t>(bytes).subspan(2, 4));
    EXPECT_EQ(r.ReadInt32(), 42);
    EXPECT_THROW(r.ReadByte(), fw::EndOfStreamError);
}

}  // namespace
