#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// A cipher could not be used: a key or initialisation vector of the wrong size, or a library failure.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Data that does not decrypt with the given key: not whole blocks, or bad padding. Never a success.
class DecryptionError : public CryptoError {
public:
    using CryptoError::CryptoError;
};

// Text that is not standard Base64.
class Base64Error : public CryptoError {
public:
    using CryptoError::CryptoError;
};

// The few cryptographic helpers the game needs: AES in CBC mode with PKCS7 padding, standard Base64,
// SHA-256, and the ASCII conversions its encrypted values use.
class Crypto {
public:
    // AES-128, -192 or -256 by the key's length (16, 24 or 32 bytes); the IV is 16 bytes.
    // Encrypting n bytes gives the next whole number of 16-byte blocks above n. Throws CryptoError.
    static Bytes AesCbcEncrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);
    // Throws DecryptionError for data that does not decrypt, CryptoError for a bad key or IV.
    static Bytes AesCbcDecrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);

    // Standard alphabet with "=" padding and no line breaks.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Accepts only canonical standard Base64 (length a multiple of 4, padding only at the end); throws Base64Error.
    static Bytes Base64Decode(std::string_view text);

    // Lower-case hexadecimal digest.
    static std::string Sha256Hex(std::span<const std::uint8_t> data);
    static std::string Sha256Hex(std::string_view data);

    // One byte per character; a character outside ASCII (a whole UTF-8 sequence) becomes "?".
    static Bytes AsciiBytes(std::string_view text);
    // One character per byte; a byte above 127 becomes "?".
    static std::string AsciiText(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
