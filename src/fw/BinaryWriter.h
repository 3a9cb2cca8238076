// Builds the byte layout of the game's save, settings and achievements files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Appends values to a growing byte buffer: little-endian integers, one-byte booleans, and strings
// as a 7-bit-group length prefix followed by their UTF-8 bytes.
class BinaryWriter {
public:
    void WriteInt32(int32_t value);
    // Writes 1 for true and 0 for false.
    void WriteBool(bool value);
    void WriteByte(uint8_t value);
    // The byte count in 7-bit groups, lowest first, the top bit set on all but the last, then the bytes.
    void WriteString(const std::string& utf8);
    void Write7BitEncodedInt(uint32_t value);
    void WriteBytes(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& Data() const { return data_; }
    size_t Size() const { return data_.size(); }

private:
    std::vector<uint8_t> data_;
};

}  // namespace fw
