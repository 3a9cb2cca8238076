/*
 * Appends each value to the end of one byte vector, so the order of the calls is the layout, and a
 * reader must ask for the values in the same order.
 */
#include "fw/BinaryWriter.h"

namespace fw {

void BinaryWriter::WriteInt32(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) data_.push_back(static_cast<uint8_t>(u >> shift));
}

void BinaryWriter::WriteBool(bool value) { data_.push_back(value ? 1 : 0); }

void BinaryWriter::WriteByte(uint8_t value) { data_.push_back(value); }

void BinaryWriter::Write7BitEncodedInt(uint32_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits, so 300 goes out as AC and then 02; zero skips the
        // loop and still writes one byte.
        data_.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    data_.push_back(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(const std::string& utf8) {
    Write7BitEncodedInt(static_cast<uint32_t>(utf8.size()));
    data_.insert(data_.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::WriteBytes(const std::vector<uint8_t>& bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

}  // namespace fw
