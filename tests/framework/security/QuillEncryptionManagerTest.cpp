/*
 * Checks text encryption, the settings it accepts, text files in the data folder and JSON
 * conversion. SetSecurityForEncription has to run before anything is encrypted, and the fixture
 * does this for its manager. Decryption reports failure as empty text with a reason, while bad or
 * absent settings throw CryptoError. The secure file calls add encryption on top of the same named
 * files that the plain ones use.
 */
#include "framework/security/QuillEncryptionManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "framework/FrameworkFixture.h"

namespace Quillon::AesEncryptor {
namespace {

class QuillEncryptionManagerTest : public testing::FrameworkFixture {
protected:
    QuillEncryptionManager manager;
    void SetUp() override {
        FrameworkFixture::SetUp();
        manager.SetSecurityForEncription(kIV, kKey, 128, 256);
    }
};

TEST_F(QuillEncryptionManagerTest, EncryptsDeterministicallyAndBack) {
    // Text shorter than a block is padded to one block of 16 bytes, and 16 bytes take 24 Base64
    // characters, six groups of four.
    EXPECT_EQ(manager.EncryptString("").size(), 24u);
    auto once = manager.EncryptString("12345");
    // The IV is fixed by the settings and nothing random is mixed in, so equal texts give equal
    // results.
    EXPECT_EQ(once, manager.EncryptString("12345"));
    EXPECT_NE(once, "12345");
    EXPECT_EQ(manager.DecryptString(once), "12345");
    // Another key reads the same text as something else, or as nothing.
    QuillEncryptionManager other;
    other.SetSecurityForEncription(kIV, "0000000000000000", 128, 128);
    EXPECT_NE(other.DecryptString(once), "12345");
}

TEST_F(QuillEncryptionManagerTest, CharactersOutsideAsciiComeBackAsQuestionMarks) {
    // The accented letter is two bytes in UTF-8 but comes back as one question mark: the
    // replacement works by character, not by byte.
    EXPECT_EQ(manager.DecryptString(manager.EncryptString("caf\xC3\xA9!")), "caf?!");
}

TEST_F(QuillEncryptionManagerTest, FailedDecryptionsGiveTheEmptyTextWithTheirReason) {
    ::testing::internal::CaptureStderr();
    engine::Log::SetEnabled(true);
    EXPECT_EQ(manager.DecryptString(""), "");
    EXPECT_EQ(manager.DecryptString("not base64!"), "");
    // Whole Base64, but not whole blocks.
    EXPECT_EQ(manager.DecryptString("QUJD"), "");
    engine::Log::SetEnabled(false);
    auto log = ::testing::internal::GetCapturedStderr();
    // Three failed calls leave two lines, so one of them returns its empty text without logging.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("DecryptString failed with exception: "), std::string::npos);

    std::string error;
    EXPECT_EQ(manager.TryDecryptString("", error), "");
    EXPECT_EQ(error, "Data is nill");
    EXPECT_EQ(manager.TryDecryptString("QUJD", error), "");
    EXPECT_FALSE(error.empty());
    // Success clears the reason left by the call before, so one error string can serve several
    // calls.
    EXPECT_EQ(manager.TryDecryptString(manager.EncryptString("x"), error), "x");
    EXPECT_TRUE(error.empty());
}

TEST_F(QuillEncryptionManagerTest, SettingsThatBreakTheAesRulesAreRefused) {
    struct Case {
        const char* iv;
        const char* key;
        int blockSize;
        int keySize;
    };
    // Each case breaks one rule: AES has 128-bit blocks only, 100 is not an AES key size, kKey has
    // the length for 256 bits and not for 128, and the IV must fill a block of 16 bytes where
    // "short" has 5.
    for (auto c : {Case{kIV, kKey, 192, 256}, Case{kIV, kKey, 128, 100}, Case{kIV, kKey, 128, 128},
                   Case{"short", kKey, 128, 256}}) {
        QuillEncryptionManager bad;
        EXPECT_THROW(bad.SetSecurityForEncription(c.iv, c.key, c.blockSize, c.keySize), engine::CryptoError)
            << c.iv << " " << c.blockSize << " " << c.keySize;
    }
    QuillEncryptionManager none;
    // Encrypting without settings throws; it does not return empty text as a failed decryption
    // does.
    EXPECT_THROW(none.EncryptString("x"), engine::CryptoError);
}

TEST_F(QuillEncryptionManagerTest, TextFilesRoundTripAsUtf16) {
    bool wrote = false;
    manager.FileWriteAsync("notes", "Grüße \xF0\x9F\x8C\xB8", [&](bool success, const std::string& error) {
        wrote = success;
        EXPECT_EQ(error, "");
    });
    // The callback has already run when the call returns, which is also why it can capture locals
    // by reference.
    EXPECT_TRUE(wrote);
    std::ifstream raw(Root() / "notes.text", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_EQ(bytes.substr(0, 4), std::string("G\0r\0", 4));
    // Six letters and spaces plus two units for the flower make 8 units of 2 bytes, 16 in all. The
    // text starts at the first byte, with no byte order mark before it.
    EXPECT_EQ(bytes.size(), 2u * 8);  // the flower takes two units

    int calls = 0;
    manager.FileReadAsync("notes", [&](bool success, const std::string&, bool exists, const std::string& text) {
        ++calls;
        EXPECT_TRUE(success && exists);
        EXPECT_EQ(text, "Grüße \xF0\x9F\x8C\xB8");
    });
    manager.FileReadAsync("missing", [&](bool success, const std::string& error, bool exists, const std::string& text) {
        ++calls;
        // A missing file is a successful read; callers have to look at exists to tell it from an
        // empty one.
        EXPECT_TRUE(success);
        EXPECT_FALSE(exists);
        // Joining the two strings checks at once that both are empty.
        EXPECT_EQ(error + text, "");
    });
    EXPECT_EQ(calls, 2);
}

TEST_F(QuillEncryptionManagerTest, SecureFilesFailWhenTheyDoNotDecrypt) {
    manager.FileWriteSecureAsync("secret", "hidden");
    manager.FileReadSecureAsync("secret", [](bool success, const std::string&, bool, const std::string& text) {
        EXPECT_TRUE(success);
        EXPECT_EQ(text, "hidden");
    });
    // Overwrites the encrypted file under the same name with plain text, so the next secure read
    // finds a file it cannot decrypt.
    manager.FileWriteAsync("secret", "plain, not encrypted");
    bool called = false;
    manager.FileReadSecureAsync("secret",
                                [&](bool success, const std::string& error, bool exists, const std::string& text) {
                                    called = true;
                                    EXPECT_FALSE(success);
                                    // exists stays true on this failure, which separates a file
                                    // that does not decrypt from one that is absent.
                                    EXPECT_TRUE(exists);
                                    EXPECT_FALSE(error.empty());
                                    EXPECT_EQ(text, "");
                                });
    EXPECT_TRUE(called);
}

TEST_F(QuillEncryptionManagerTest, FileNamesStayInsideTheDataFolder) {
    // A parent step, a subfolder and an absolute path are each refused through the callback, with
    // no exception.
    for (const char* name : {"../escape", "a/b", "/tmp/x"}) {
        bool failed = false;
        manager.FileWriteAsync(name, "x",
                               [&](bool success, const std::string& error) { failed = !success && !error.empty(); });
        EXPECT_TRUE(failed) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Root().parent_path() / "escape.text"));
}

TEST_F(QuillEncryptionManagerTest, ACancelledWriteLeavesTheOldFile) {
    auto path = QuillEncryptionManager::FilePath("kept");
    EXPECT_EQ(manager.WriteTextAsync(path, "old"), "");
    std::stop_source cancel;
    // The stop is requested before the write begins, so the new text must never replace the old.
    cancel.request_stop();
    auto error = manager.WriteTextAsync(path, "new", cancel.get_token());
    // These calls return their error as text: empty means success, and a cancelled write ends in
    // ":Timeout".
    EXPECT_TRUE(error.ends_with(":Timeout")) << error;
    EXPECT_EQ(manager.ReadTextAsync(path).first, "old");
}

}  // namespace
}  // namespace Quillon::AesEncryptor

namespace Quillon::AesEncryptor {
namespace {

struct Setting {
    std::string name;
    int value = 0;
    ENGINE_JSON_FIELDS(name, value)
};

TEST(QuillEncryptionManagerJsonTest, RecordsGoToJsonAndBack) {
    QuillEncryptionManager manager;
    auto text = manager.ToJson(Setting{"volume", 7});
    std::string error;
    auto back = manager.FromJson<Setting>(text, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "volume");
    EXPECT_EQ(back->value, 7);
    // A value of the wrong type gives no record at all, not one with defaults, and the error names
    // the field.
    EXPECT_FALSE(manager.FromJson<Setting>(R"({"value": "seven"})", error));
    EXPECT_NE(error.find("value"), std::string::npos);
}

}  // namespace
}  // namespace Quillon::AesEncryptor
