/*
 * Decodes values from a byte span by moving one cursor forward. Reads check that enough bytes are
 * left before they touch them, and a string takes its length from a 7-bit-group prefix first. A
 * failed check throws, but the cursor is not rewound: after a short string body it already stands
 * past the prefix.
 */
#include "fw/BinaryReader.h"

namespace fw {

void BinaryReader::Need(size_t count, const char* what) const {
    // Compares with what is left instead of adding count to the position, since that sum could
    // wrap for a huge count.
    if (count > Remaining())
        throw EndOfStreamError(std::string("end of data reading ") + what + " at byte " + std::to_string(position_) +
                               " (" + std::to_string(count) + " needed, " + std::to_string(Remaining()) + " left)");
}

int32_t BinaryReader::ReadInt32() {
    Need(4, "an integer");
    uint32_t u = 0;
    // Lowest byte first, so 2C 01 00 00 gives 0x012C, which is 300.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[position_ + i]) << (8 * i);
    position_ += 4;
    return static_cast<int32_t>(u);
}

bool BinaryReader::ReadBool() { return ReadByte() != 0; }

uint8_t BinaryReader::ReadByte() {
    Need(1, "a byte");
    return bytes_[position_++];
}

uint32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t value = 0;
    // Five groups carry 35 bits; a sixth continuation can only be damage.
    for (int group = 0; group < 5; ++group) {
        Need(1, "a length");
        uint8_t b = bytes_[position_++];
        // The fifth group lands at bit 28, which leaves room for four bits, hence the limit of
        // 0x0F.
        if (group == 4 && b > 0x0F)
            throw EndOfStreamError("malformed length at byte " + std::to_string(position_ - 5) + ": above 32 bits");
        // AC 02 gives 0x2C plus 2 << 7, that is 44 + 256 = 300.
        value |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) return value;
    }
    throw EndOfStreamError("malformed length at byte " + std::to_string(position_ - 5) + ": more than five groups");
}

std::string BinaryReader::ReadString() {
    uint32_t length = Read7BitEncodedInt();
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
    Need(count, "bytes");
    std::vector<uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                             bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
    position_ += count;
    return out;
}

}  // namespace fw
