/*
 * Checks the cipher's settings once and then turns text into Base64 and back with them. Init
 * copies the setting texts into the private key and vector that Encrypt and Decrypt use, so a
 * later change to the public fields has no effect until Init runs again.
 */
#include "framework/security/AesEncDec.h"

#include <fmt/format.h>

#include "engine/storage/Crypto.h"

namespace Quillon::AesEncryptor {

AesEncDec::AesEncDec(std::string iV, std::string kEY, std::int32_t blockSize, std::int32_t keySize)
    : IV(std::move(iV)), KEY(std::move(kEY)), BlockSize(blockSize), KeySize(keySize) {}

void AesEncDec::Init() {
    if (BlockSize != 128) throw engine::CryptoError(fmt::format("AES block size must be 128 bits, not {}", BlockSize));
    if (KeySize != 128 && KeySize != 192 && KeySize != 256) {
        throw engine::CryptoError(fmt::format("AES key size must be 128, 192 or 256 bits, not {}", KeySize));
    }
    auto key = engine::Crypto::AsciiBytes(KEY);
    auto iv = engine::Crypto::AsciiBytes(IV);
    // Sizes are in bits and each character gives one byte, so a KeySize of 256 needs a text of 32
    // characters and 128 needs 16.
    if (key.size() * 8 != static_cast<std::size_t>(KeySize)) {
        throw engine::CryptoError(fmt::format("the key has {} bytes, not the {} of its size", key.size(), KeySize / 8));
    }
    if (iv.size() * 8 != static_cast<std::size_t>(BlockSize)) {
        throw engine::CryptoError(fmt::format("the initialisation vector has {} bytes, not 16", iv.size()));
    }
    // Assigned only after all checks have passed, so a failed Init leaves an earlier configuration
    // working.
    key_ = std::move(key);
    iv_ = std::move(iv);
    configured_ = true;
}

std::string AesEncDec::Encrypt(std::string_view data) const {
    if (!configured_) throw engine::CryptoError("the cipher was used before it was configured");
    auto bytes = engine::Crypto::AsciiBytes(data);
    return engine::Crypto::Base64Encode(engine::Crypto::AesCbcEncrypt(bytes, key_, iv_));
}

std::string AesEncDec::Decrypt(std::string_view encrypted) const {
    if (!configured_) throw engine::CryptoError("the cipher was used before it was configured");
    // Undoes Encrypt's steps in reverse: Base64 first, then the cipher, then the text.
    auto bytes = engine::Crypto::Base64Decode(encrypted);
    return engine::Crypto::AsciiText(engine::Crypto::AesCbcDecrypt(bytes, key_, iv_));
}

}  // namespace Quillon::AesEncryptor
