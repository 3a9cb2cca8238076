/*
 * Checks fw::Crypto's MD5, Base64 and Triple DES against fixed answers, then against themselves by
 * round trip. FromHex and FromText turn readable literals into the byte vectors the functions
 * take. Two kinds of failure are kept apart: malformed or damaged data gives an empty optional,
 * while a key of the wrong size throws std::invalid_argument.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "fw/Crypto.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Reads two digits at a time, so "5A" becomes 90. Testing i + 1 < size() avoids the wrap that
// size() - 1 would have on an empty string, and drops an odd last digit.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}
Bytes FromText(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(CryptoTest, Md5KnownDigests) {
    struct Case {
        const char* text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Crypto::Md5(FromText(c.text)), FromHex(c.hex)) << c.text;
        EXPECT_EQ(fw::Crypto::Md5Hex(FromText(c.text), false), c.hex) << c.text;
    }
    // Without the second argument the digits come out in upper case.
    EXPECT_EQ(fw::Crypto::Md5Hex(FromText("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(CryptoTest, Base64Rfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Crypto::Base64Encode(FromText(c.plain)), c.encoded);
        EXPECT_EQ(fw::Crypto::Base64Decode(c.encoded), FromText(c.plain)) << c.encoded;
    }
    // These 24 bits split into 62, 63, 62, 63, the two alphabet entries in which the URL variant
    // differs; that variant's "-" and "_" are rejected in the next test.
    EXPECT_EQ(fw::Crypto::Base64Encode({0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(CryptoTest, Base64RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Z=g=", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm9*", "Zm-_"}) {
        EXPECT_FALSE(fw::Crypto::Base64Decode(bad).has_value()) << bad;
    }
    // The explicit length keeps the NUL as a fourth character; built from a plain literal, the
    // string would end after three.
    EXPECT_FALSE(fw::Crypto::Base64Decode(std::string("Zm8\0", 4)).has_value());
}

TEST(CryptoTest, Base64RoundTripsEveryByteValue) {
    // Steps of 37 reach each remainder modulo 3, hence each padding form, and the last length,
    // 259, is long enough to hold all 256 byte values.
    for (size_t length = 0; length < 260; length += 37) {
        Bytes bytes(length);
        for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(255 - i);
        EXPECT_EQ(fw::Crypto::Base64Decode(fw::Crypto::Base64Encode(bytes)), bytes);
    }
}

// Expected ciphertexts come from `openssl enc -des-ede -nosalt -K <key>` (two-key, ECB, PKCS7) and
// -des-ede3 for the three-key case.
TEST(CryptoTest, TripleDesKnownAnswers) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"00112233445566778899AABBCCDDEEFF", "hello", "a3e4de706af97be7"},
        {"00112233445566778899AABBCCDDEEFF", "", "de5167551d7ba60f"},
        {"0123456789ABCDEFFEDCBA9876543210", "12345678", "41d2ffba3cdc15fe2e24eeb85aef49ae"},
        {"0123456789ABCDEFFEDCBA98765432100011223344556677", "abc", "af5a23fa0c432461"},
    };
    for (const auto& c : cases) {
        // PKCS7 always adds padding: the eight-byte "12345678" encrypts to sixteen bytes, and even
        // the empty text fills one block.
        EXPECT_EQ(fw::Crypto::TripleDesEcbEncrypt(FromHex(c.key), FromText(c.plain)), FromHex(c.cipher)) << c.plain;
        EXPECT_EQ(fw::Crypto::TripleDesEcbDecrypt(FromHex(c.key), FromHex(c.cipher)), FromText(c.plain)) << c.plain;
    }
}

TEST(CryptoTest, TripleDesWithATextKeyAsTheSaveFilesUseIt) {
    Bytes key = FromText("SecretKey1234567");
    Bytes cipher = fw::Crypto::TripleDesEcbEncrypt(key, FromText("Emberfall save line!"));
    // The 20 bytes of text pad to 24, which is divisible by 3, so the 32 Base64 characters end
    // without "=".
    EXPECT_EQ(fw::Crypto::Base64Encode(cipher), "YNVMh+Q8G4lEwfqDJ5CZ0tPTfx1HFwCW");
}

TEST(CryptoTest, TripleDesDecryptRejectsDamagedData) {
    Bytes key = FromHex("00112233445566778899AABBCCDDEEFF");
    struct Case {
        const char* what;
        Bytes cipher;
    } cases[] = {
        {"empty", {}},
        {"not whole blocks", FromHex("a3e4de706af97b")},
        {"block and a half", FromHex("41d2ffba3cdc15fe2e24eeb8")},
        {"zero padding byte", FromHex("03261d92d365ab8a")},
        {"inconsistent padding", FromHex("a4fc3e758a6a89db")},
        {"padding longer than a block", FromHex("f822b1a21cc68961")},
    };
    // The first three inputs have 0, 7 and 12 bytes and fail on length; the others are one whole
    // block and can only be refused after decryption, by their padding.
    for (const auto& c : cases) EXPECT_FALSE(fw::Crypto::TripleDesEcbDecrypt(key, c.cipher).has_value()) << c.what;
}

TEST(CryptoTest, TripleDesRoundTripsAndRejectsBadKeys) {
    Bytes key = FromText("0123456789abcdef");
    for (size_t length : {0u, 1u, 7u, 8u, 9u, 100u}) {
        Bytes plain(length, 0x5A);
        Bytes cipher = fw::Crypto::TripleDesEcbEncrypt(key, plain);
        // Lengths 0 to 7 give 8 bytes, 8 and 9 give 16, and 100 gives 104.
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(fw::Crypto::TripleDesEcbDecrypt(key, cipher), plain);
    }
    for (size_t size : {0u, 8u, 15u, 17u, 32u}) {
        EXPECT_THROW(fw::Crypto::TripleDesEcbEncrypt(Bytes(size, 1), {1}), std::invalid_argument) << size;
        // The ciphertext is one whole block, so the key size alone has to cause the exception.
        EXPECT_THROW(fw::Crypto::TripleDesEcbDecrypt(Bytes(size, 1), Bytes(8, 1)), std::invalid_argument) << size;
    }
}

}  // namespace
