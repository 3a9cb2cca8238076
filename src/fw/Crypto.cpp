/*
 * Wraps OpenSSL's EVP calls for TripleDES and MD5 and does Base64 by hand. Both cipher directions
 * go through RunCipher, which picks the cipher from the key length and returns nothing for input
 * it cannot process; encryption turns that into an exception, while decryption passes it to the
 * caller. No state is kept between calls.
 */
#include "fw/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace fw {
namespace {
namespace crypto {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const EVP_CIPHER* CipherForKey(const std::vector<uint8_t>& key) {
    // Both TripleDES variants live in OpenSSL 3's default provider; only single DES is legacy.
    if (key.size() == 16) return EVP_des_ede_ecb();
    if (key.size() == 24) return EVP_des_ede3_ecb();
    throw std::invalid_argument("TripleDES key must be 16 or 24 bytes, not " + std::to_string(key.size()));
}

// Runs the whole input through the cipher with PKCS7 padding; nothing when OpenSSL refuses it.
std::optional<std::vector<uint8_t>> RunCipher(const std::vector<uint8_t>& key, const std::vector<uint8_t>& input,
                                              bool encrypt) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    // Owned by a unique_ptr so that every return and throw below frees it.
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("cannot allocate a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("TripleDES is not available from OpenSSL");
    // EVP takes and reports lengths as int; the 16 spare bytes keep the padded length within that
    // range as well.
    if (input.size() > static_cast<size_t>(INT32_MAX) - 16) return std::nullopt;
    // Padding adds one to eight bytes, a full block when the input is already a multiple of 8: 16
    // bytes in give 24 out.
    std::vector<uint8_t> out(input.size() + 16);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Writes the last block after what the update produced; when decrypting, this is where wrong
    // padding shows.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace crypto
}  // namespace

std::vector<uint8_t> Crypto::TripleDesEcbEncrypt(const std::vector<uint8_t>& key,
                                                 const std::vector<uint8_t>& plaintext) {
    auto out = crypto::RunCipher(key, plaintext, true);
    if (!out) throw std::runtime_error("TripleDES encryption failed");
    return *out;
}

std::optional<std::vector<uint8_t>> Crypto::TripleDesEcbDecrypt(const std::vector<uint8_t>& key,
                                                                const std::vector<uint8_t>& ciphertext) {
    // Padding makes even an empty plaintext one 8-byte block long, so an empty ciphertext cannot
    // be valid. This test comes before the key is looked at, so such data gives nothing even with
    // a key of the wrong length.
    if (ciphertext.empty() || ciphertext.size() % 8 != 0) return std::nullopt;
    return crypto::RunCipher(key, ciphertext, false);
}

std::vector<uint8_t> Crypto::Md5(const std::vector<uint8_t>& bytes) {
    // Sized for OpenSSL's largest digest and cut to MD5's 16 bytes below.
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16)
        throw std::runtime_error("MD5 is not available from OpenSSL");
    digest.resize(size);
    return digest;
}

std::string Crypto::Md5Hex(const std::vector<uint8_t>& bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    for (uint8_t b : Md5(bytes)) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

std::string Crypto::Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, read off from the top as four 6-bit indexes: 4D 61 6E gives
        // 19, 22, 5 and 46, the text TWFu.
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += crypto::Alphabet[(v >> shift) & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left over fills two characters and two bytes fill three: 4D gives TQ== and 4D
        // 61 gives TWE=.
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
        text += crypto::Alphabet[(v >> 18) & 63];
        text += crypto::Alphabet[(v >> 12) & 63];
        text += rest == 2 ? crypto::Alphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> Crypto::Base64Decode(const std::string& text) {
    // Empty text passes as zero groups and decodes to an empty vector.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding may only end the last group: "xx==" or "xxx=".
        int padding = 0;
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding places count as zero bits to keep the shifts aligned; an '=' anywhere else
            // has no value in the alphabet and is refused.
            int d = k < 4 - padding ? crypto::Base64Value(text[i + k]) : 0;
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace fw
