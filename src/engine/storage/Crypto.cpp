/*
 * Wraps OpenSSL for AES-CBC and SHA-256, and does Base64 and ASCII conversion by hand. Encryption
 * and decryption share one routine that checks sizes first, then feeds the whole input through the
 * cipher in a single update and a final call. Bad input and library failures come out as
 * exceptions of the CryptoError family, so a returned value is always a complete result.
 */
#include "engine/storage/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <fmt/format.h>
#include <array>
#include <memory>

namespace engine {
namespace {

// OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so both lengths must be
// checked before the key and vector are handed over.
const EVP_CIPHER* CipherFor(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (iv.size() != 16) throw CryptoError(fmt::format("the initialisation vector has {} bytes, not 16", iv.size()));
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptoError(fmt::format("the key has {} bytes, not 16, 24 or 32", key.size()));
    }
}

// Lets unique_ptr free the context on every exit, including the throws.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Bytes Run(bool encrypt, std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
          std::span<const std::uint8_t> iv) {
    const EVP_CIPHER* cipher = CipherFor(key, iv);
    // Padding adds at least one byte, so even empty plaintext encrypts to 16 bytes; empty
    // ciphertext can never be valid.
    if (!encrypt && (data.empty() || data.size() % 16 != 0)) {
        throw DecryptionError(fmt::format("the data has {} bytes, not a whole number of blocks", data.size()));
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("the cipher cannot be set up");
    }
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes become 32, and 16
    // also become 32.
    Bytes out(data.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
        throw CryptoError("the cipher failed");
    }
    // The final call appends after the update's output. When encrypting it writes the padded last
    // block; when decrypting it checks the padding and gives out the block held back until then.
    // For 20 bytes of plaintext, the update writes 16 and this writes 16.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        // Empties OpenSSL's per-thread error queue, so this failure is not taken for one of a
        // later call.
        ERR_clear_error();
        if (!encrypt) throw DecryptionError("the padding is invalid");
        throw CryptoError("the cipher failed");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of kAlphabet: 'a' gives 26 and '0' gives 52. "=" gives -1 too, which is how padding
// in a wrong place gets refused.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Bytes Crypto::AesCbcEncrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                            std::span<const std::uint8_t> iv) {
    return Run(true, data, key, iv);
}

Bytes Crypto::AesCbcDecrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                            std::span<const std::uint8_t> iv) {
    return Run(false, data, key, iv);
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Three bytes form a 24-bit group that is cut into four 6-bit values. The bytes of "Ma"
        // give 0x4D6100, whose values 19, 22 and 4 print as "TWE", and the missing third byte
        // prints as "=".
        std::uint32_t group = static_cast<std::uint32_t>(data[i]) << 16;
        if (i + 1 < data.size()) group |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (i + 2 < data.size()) group |= data[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += i + 1 < data.size() ? kAlphabet[(group >> 6) & 63] : '=';
        text += i + 2 < data.size() ? kAlphabet[group & 63] : '=';
    }
    return text;
}

Bytes Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw Base64Error("the input is not a valid Base64 string: its length is not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        int padding = 0;
        // Only the end of the last group may be padded: "TWE=" counts 1 and "TQ==" counts 2.
        // "TQ=A" counts 0, so its "=" reaches Sextet and is refused.
        if (lastGroup) padding = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        std::uint32_t group = 0;
        for (int j = 0; j < 4; ++j) {
            // Padding positions enter the group as zero bits, so the shifts below are the same for
            // every group.
            int value = j >= 4 - padding ? 0 : Sextet(text[i + j]);
            if (value < 0)
                throw Base64Error("the input is not a valid Base64 string: it holds a character outside Base64");
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Bits beyond the data in a padded group must be zero, so that each text has one meaning.
        if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) {
            // In "TWF=" the third value is 5, which leaves 0x40 in the low byte, so it is refused;
            // "TWE=" leaves 0 there and passes.
            throw Base64Error("the input is not a valid Base64 string: its padding is wrong");
        }
        // Each cast keeps the low 8 bits. One padding character drops the last byte of the group,
        // two drop the last two.
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

std::string Crypto::Sha256Hex(std::span<const std::uint8_t> data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // The call sets size to the digest's real length, 32 bytes, which makes 64 hex digits.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw CryptoError("SHA-256 failed");
    }
    std::string hex;
    for (unsigned int i = 0; i < size; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string Crypto::Sha256Hex(std::string_view data) {
    return Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

Bytes Crypto::AsciiBytes(std::string_view text) {
    Bytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80) {
            out.push_back(byte);
            continue;
        }
        // "é" is the two bytes C3 A9 but yields a single "?". A continuation byte without a lead
        // byte also starts a "?" and takes those after it along.
        out.push_back('?');
        // The continuation bytes of a UTF-8 sequence belong to the same character.
        while (i + 1 < text.size() && (static_cast<std::uint8_t>(text[i + 1]) & 0xc0) == 0x80)
            ++i;
    }
    return out;
}

std::string Crypto::AsciiText(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::uint8_t byte : bytes)
        text += byte < 0x80 ? static_cast<char>(byte) : '?';
    return text;
}

}  // namespace engine
