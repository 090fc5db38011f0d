#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::AesEncryptor {

// The AES cipher of the secure preferences, configured from the project's security settings: CBC mode,
// PKCS7 padding, key and initialisation vector the ASCII bytes of two setting texts. The one fixed
// initialisation vector is kept on purpose, so that equal texts always encrypt alike and stored values
// stay readable.
class AesEncDec {
public:
    // Only stores the four values; Init() checks and applies them.
    AesEncDec(std::string iV, std::string kEY, std::int32_t blockSize, std::int32_t keySize);

    // Throws engine::CryptoError when the values break the AES rules: a block size other than 128 bits, a key
    // size other than 128, 192 or 256 bits, or key or vector texts of another length.
    void Init();

    // ASCII bytes of `data` (other characters become "?"), encrypted, as standard Base64. Throws
    // engine::CryptoError when the cipher was never configured.
    std::string Encrypt(std::string_view data) const;
    // Throws engine::Base64Error or engine::DecryptionError for text that does not decrypt.
    std::string Decrypt(std::string_view encrypted) const;

    std::string IV;
    std::string KEY;
    std::int32_t BlockSize;
    std::int32_t KeySize;

private:
    bool configured_ = false;
    std::vector<std::uint8_t> key_;
    std::vector<std::uint8_t> iv_;
};

}  // namespace Quillon::AesEncryptor
