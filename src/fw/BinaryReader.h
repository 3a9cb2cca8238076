// Reads back the byte layout BinaryWriter produces, treating the bytes as outside input.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw {

// Any read that needs more bytes than are left, and any malformed length prefix, throws this.
// No read allocates more than the bytes that are left.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads over bytes it does not own: they must outlive the reader.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    explicit BinaryReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    // A temporary buffer would be gone before the first read.
    explicit BinaryReader(std::vector<uint8_t>&&) = delete;

    int32_t ReadInt32();
    // Any non-zero byte reads as true.
    bool ReadBool();
    uint8_t ReadByte();
    // A length of at most five 7-bit groups, then that many bytes (taken as UTF-8, not checked).
    std::string ReadString();
    uint32_t Read7BitEncodedInt();
    std::vector<uint8_t> ReadBytes(size_t count);

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }

private:
    void Need(size_t count, const char* what) const;

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace fw
