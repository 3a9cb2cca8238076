/*
 * Pins the exact bytes fw::BinaryWriter produces by writing to a fresh writer and comparing Data()
 * with a literal array. Writes append in call order with no padding or separators. A string goes
 * out as a variable-length byte count followed by its raw bytes, and the last test drives that
 * count encoding directly at its upper limit.
 */
#include <gtest/gtest.h>

#include "fw/BinaryWriter.h"

using Bytes = std::vector<uint8_t>;

namespace {

TEST(BinaryWriterTest, IntegersAreLittleEndianTwosComplement) {
    struct Case {
        int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {1, 0, 0, 0}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {INT32_MIN, {0, 0, 0, 0x80}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        fw::BinaryWriter w;
        w.WriteInt32(c.value);
        EXPECT_EQ(w.Data(), c.bytes) << c.value;
    }
}

TEST(BinaryWriterTest, BoolsAndBytesTakeOneByte) {
    fw::BinaryWriter w;
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteByte(0xAB);
    w.WriteBytes({1, 2});
    EXPECT_EQ(w.Data(), (Bytes{1, 0, 0xAB, 1, 2}));
}

TEST(BinaryWriterTest, StringLengthIsWrittenInSevenBitGroups) {
    struct Case {
        size_t length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        fw::BinaryWriter w;
        // For 300 the low seven bits are 44, sent as 0xAC with the continuation bit, then 300 >> 7
        // = 2.
        w.WriteString(std::string(c.length, 'x'));
        ASSERT_EQ(w.Size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(w.Data().begin(), w.Data().begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.length;
    }
}

TEST(BinaryWriterTest, StringLengthCountsUtf8Bytes) {
    fw::BinaryWriter w;
    w.WriteString("\xC3\xA9t\xC3\xA9");  // "été": three letters, five bytes
    EXPECT_EQ(w.Data(), (Bytes{5, 0xC3, 0xA9, 't', 0xC3, 0xA9}));
}

TEST(BinaryWriterTest, LargestLengthPrefixHasFiveGroups) {
    fw::BinaryWriter w;
    // Four groups carry 28 bits, so the remaining four bits end up in the last byte as 0x0F.
    w.Write7BitEncodedInt(0xFFFFFFFFu);
    EXPECT_EQ(w.Data(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

}  // namespace
