#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/JsonRecord.h"
#include "framework/security/AesEncDec.h"

namespace Quillon::AesEncryptor {

// Turns short texts into encrypted Base64 texts and back for the secure preferences. One manager is built at
// start-up from the security settings and shared by the utilities and the preferences.
//
// It also offers a small file API for plain and encrypted text files in the data folder, stored as UTF-16
// little-endian "NAME.text". The files are small, so the work is done at once on the caller's thread and
// each action is called when it has completed. Every operation has 300 ms: one that runs past them, or
// whose cancellation fires, gives up before it replaces a file, so a cancelled write leaves the old one.
class QuillEncryptionManager {
public:
    using WriteAction = std::function<void(bool success, const std::string& error)>;
    using ReadAction =
        std::function<void(bool success, const std::string& error, bool exists, const std::string& text)>;

    static constexpr std::chrono::milliseconds kFileTimeout{300};

    // Builds and configures the cipher. Throws engine::CryptoError for settings that break the AES rules.
    QuillEncryptionManager& SetSecurityForEncription(std::string IV, std::string KEY, std::int32_t BlockSize,
                                                     std::int32_t KeySize);

    // Throws engine::CryptoError when no cipher has been set up.
    std::string EncryptString(std::string_view data) const;
    // The decrypted text; the empty text for empty data, and for data that does not decrypt, which is also
    // logged as "DecryptString failed with exception: " and the reason.
    std::string DecryptString(std::string_view data) const;
    // Like DecryptString, but the failure goes to `Error` ("Data is nill" for empty data) and is not logged.
    std::string TryDecryptString(std::string_view data, std::string& Error) const;

    // A record as JSON by field name, and back: nothing, with the reason in `error`, for text that is not
    // such a record.
    template <class T>
    std::string ToJson(const T& item) const {
        return engine::ToJson(item);
    }
    template <class T>
    std::optional<T> FromJson(std::string_view item, std::string& error) const {
        try {
            error.clear();
            return engine::FromJson<T>(item);
        } catch (const engine::JsonError& failure) {
            error = failure.what();
            return std::nullopt;
        }
    }

    // Writes `text` to the path; answers the empty text on success, else the failure and ":Timeout".
    std::string WriteTextAsync(const std::filesystem::path& filePath, std::string_view text,
                               std::stop_token cancellation = {}) const;
    // (text, "") on success, ("", the failure) otherwise.
    std::pair<std::string, std::string> ReadTextAsync(const std::filesystem::path& filePath,
                                                      std::stop_token cancellation = {}) const;
    std::pair<std::string, std::string> ReadByteAsync(const std::filesystem::path& filePath,
                                                      std::stop_token cancellation = {}) const;

    // "NAME.text" in the data folder: action(true, "") or action(false, the failure). A name that would
    // reach outside the folder fails.
    void FileWriteAsync(std::string_view fileName, std::string_view text, WriteAction action = {}) const;
    // The same, storing the encrypted text.
    void FileWriteSecureAsync(std::string_view fileName, std::string_view text, WriteAction action = {}) const;
    // action(true, "", false, "") for a missing file, (false, the failure, true, "") when reading fails,
    // else (true, "", true, the text).
    void FileReadAsync(std::string_view fileName, ReadAction action = {}) const;
    // The same, decrypting the text; a text that does not decrypt is a failure (false, the reason, true, "").
    void FileReadSecureAsync(std::string_view fileName, ReadAction action = {}) const;

    // The path of "NAME.text" in the data folder. Throws engine::DataFolderError for a name that would
    // reach outside it.
    static std::filesystem::path FilePath(std::string_view fileName);

    std::optional<AesEncDec> aesEncDec;
};

}  // namespace Quillon::AesEncryptor
