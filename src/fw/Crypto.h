// The ciphers and encodings the save files use: TripleDES (ECB, PKCS7), MD5 and Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class Crypto {
public:
    // A 16-byte key is two-key TripleDES (K1 K2 K1); a 24-byte key is three-key TripleDES. Any
    // other key length is a configuration fault and throws std::invalid_argument.
    static std::vector<uint8_t> TripleDesEcbEncrypt(const std::vector<uint8_t>& key,
                                                    const std::vector<uint8_t>& plaintext);
    // Nothing when the data is not a whole number of blocks or its padding is wrong (typically a
    // damaged file or another key).
    static std::optional<std::vector<uint8_t>> TripleDesEcbDecrypt(const std::vector<uint8_t>& key,
                                                                   const std::vector<uint8_t>& ciphertext);

    static std::vector<uint8_t> Md5(const std::vector<uint8_t>& bytes);
    // The 16 digest bytes as 32 hexadecimal digits, nothing between them.
    static std::string Md5Hex(const std::vector<uint8_t>& bytes, bool upper = true);

    // Standard alphabet with '=' padding.
    static std::string Base64Encode(const std::vector<uint8_t>& bytes);
    // Nothing for any character outside the alphabet (whitespace included), a length that is not a
    // multiple of four, or misplaced padding.
    static std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text);
};

}  // namespace fw
