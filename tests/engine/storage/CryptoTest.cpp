/*
 * Checks AES-CBC, Base64, SHA-256 and the ASCII conversions against known vectors and round trips,
 * and pins down which error each kind of bad input raises. Published vectors are written in hex
 * and turned into bytes by a small helper. The fixed key and IV serve the cases where lengths,
 * round trips or failures matter rather than exact bytes.
 */
#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes two digits at a time, so an odd digit at the end is dropped: "abc" gives the single byte
// 0xab.
Bytes Hex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

const Bytes kKey = Crypto::AsciiBytes("0123456789abcdef");
const Bytes kIv = Crypto::AsciiBytes("fedcba9876543210");

TEST(Crypto, AesCbcMatchesTheStandardVectorAndPadsWithPkcs7) {
    // The first block of the CBC-AES128 example in NIST SP 800-38A.
    Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    Bytes cipher = Crypto::AesCbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u) << "a whole block of padding follows a whole block";
    // The vector covers one block without padding, so the second block, which is all padding, is
    // left out of the comparison.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), Hex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(Crypto::AesCbcDecrypt(cipher, key, iv), plain);

    for (std::size_t size : {0u, 1u, 15u, 16u, 17u}) {
        Bytes data(size, 'x');
        Bytes encrypted = Crypto::AesCbcEncrypt(data, kKey, kIv);
        // The padding adds 1 to 16 bytes: 15 bytes grow to 16, but 16 and 17 both grow to 32, and
        // empty data still takes one block.
        EXPECT_EQ(encrypted.size(), (size / 16 + 1) * 16);
        EXPECT_EQ(Crypto::AesCbcDecrypt(encrypted, kKey, kIv), data);
    }
    EXPECT_EQ(Crypto::Base64Encode(Crypto::AesCbcEncrypt({}, kKey, kIv)).size(), 24u);
    EXPECT_EQ(Crypto::AesCbcEncrypt(Crypto::AsciiBytes("7"), kKey, kIv),
              Crypto::AesCbcEncrypt(Crypto::AsciiBytes("7"), kKey, kIv));
}

TEST(Crypto, AesKeySizesAndFailures) {
    for (std::size_t size : {16u, 24u, 32u}) {
        Bytes key(size, 'k');
        EXPECT_EQ(Crypto::AesCbcDecrypt(Crypto::AesCbcEncrypt(Crypto::AsciiBytes("secret"), key, kIv), key, kIv),
                  Crypto::AsciiBytes("secret"));
    }
    Bytes encrypted = Crypto::AesCbcEncrypt(Crypto::AsciiBytes("secret value"), kKey, kIv);
    EXPECT_THROW(Crypto::AesCbcDecrypt(Bytes(encrypted.begin(), encrypted.end() - 1), kKey, kIv), DecryptionError);
    EXPECT_THROW(Crypto::AesCbcDecrypt({}, kKey, kIv), DecryptionError);
    // The cipher text carries no mark of its key, so a wrong key shows in the broken padding of
    // the last block. All inputs are fixed, which makes the outcome the same in each run.
    EXPECT_THROW(Crypto::AesCbcDecrypt(encrypted, Crypto::AsciiBytes("another key 1234"), kIv), DecryptionError);

    // A bad key is a fault of the settings, not of the data.
    try {
        // DecryptionError is caught ahead of CryptoError below, so that it cannot pass for the
        // more general error.
        Crypto::AesCbcEncrypt({}, Bytes(20, 'k'), kIv);
        FAIL();
    } catch (const DecryptionError&) {
        FAIL() << "a bad key reported as bad data";
    } catch (const CryptoError& error) {
        EXPECT_NE(std::string(error.what()).find("20 bytes"), std::string::npos);
    }
    EXPECT_THROW(Crypto::AesCbcDecrypt(encrypted, kKey, Bytes(8, 'i')), CryptoError);
}

TEST(Crypto, Base64FollowsTheStandardAndRefusesAnythingElse) {
    struct Case {
        std::string_view plain, encoded;
    };
    // Lengths 0 to 6 meet each remainder of three, and so both forms of padding and none.
    for (Case c : {Case{"", ""},
                   {"f", "Zg=="},
                   {"fo", "Zm8="},
                   {"foo", "Zm9v"},
                   {"foob", "Zm9vYg=="},
                   {"fooba", "Zm9vYmE="},
                   {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsciiBytes(c.plain)), c.encoded);
        EXPECT_EQ(Crypto::AsciiText(Crypto::Base64Decode(c.encoded)), c.plain);
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
    // Makes sure the data above really reaches the last two characters of the standard alphabet.
    EXPECT_NE(Crypto::Base64Encode(all).find_first_of("+/"), std::string::npos);

    // "Zh==" and "Zm9=" have a proper shape but leave stray bits set: h stands for 100001, whose
    // last four bits belong to no byte, where the g of "Zg==" has zeros there.
    for (std::string_view bad :
         {"Zg=", "Zm9", "Zm9v!A==", "Z===", "====", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "not base64"}) {
        EXPECT_THROW(Crypto::Base64Decode(bad), Base64Error) << bad;
    }
}

TEST(Crypto, Sha256AndAscii) {
    EXPECT_EQ(Crypto::Sha256Hex(std::string_view("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::Sha256Hex(std::string_view()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // AsciiBytes puts one question mark for a whole character, whether it takes two bytes in UTF-8
    // or three, while AsciiText below puts one for each byte from 0x80 up.
    EXPECT_EQ(Crypto::AsciiText(Crypto::AsciiBytes("h\xC3\xA9llo \xE2\x82\xAC!")), "h?llo ?!");
    EXPECT_EQ(Crypto::AsciiText(Bytes{'a', 0x80, 0xff, 'b'}), "a??b");
}

}  // namespace
}  // namespace engine
