/*
 * Encrypts texts and stores them as UTF-16 files in the data folder. The file methods run on the
 * calling thread despite their names, and a given action is called before they return. Failures
 * travel as error texts, where an empty one means success. The secure methods wrap the plain ones:
 * writing encrypts before the text is handed on, and reading decrypts inside the callback.
 * SetSecurityForEncription has to succeed before anything can be encrypted or decrypted.
 */
#include "framework/security/QuillEncryptionManager.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/DataFolder.h"

namespace Quillon::AesEncryptor {

namespace {

using Steady = std::chrono::steady_clock;

// The low byte goes first, so 0x20AC is written as AC 20.
void AppendUtf16(std::string& out, std::uint16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// UTF-8 text to UTF-16 little-endian bytes without a byte-order mark. Malformed input becomes U+FFFD.
std::string ToUtf16(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow: 0xE2 gives 2. A continuation byte
        // such as 0x82 cannot lead and gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop so that a sequence cut off at the end of the text is not read
        // past it.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each following byte adds six bits. E2 82 AC starts with 2, becomes 0x82 and ends as
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            AppendUtf16(out, 0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // Codes above 0xFFFF need a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
            // give D83D and whose lower ten give DE00.
            code -= 0x10000;
            AppendUtf16(out, static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            AppendUtf16(out, static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            AppendUtf16(out, static_cast<std::uint16_t>(code));
        }
    }
    return out;
}

// Picks the shortest form for the code: 0xE9 becomes C3 A9. Surrogates are not checked here;
// FromUtf16 replaces them before calling.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The whole file at once, so that a character is never split between two reads. A lone surrogate or an
// odd last byte becomes U+FFFD.
std::string FromUtf16(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unitAt = [&](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    std::size_t i = 0;
    // The loop needs two whole bytes for each unit, which leaves an odd last byte for the check
    // after it.
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            std::uint16_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is 0x1F600.
                AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
                // Steps over the low half, and the loop's own step passes the high half.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : char32_t{unit});
    }
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

// This is only a check between steps: it cannot interrupt a read or write that is already running.
bool TimedOut(Steady::time_point start, const std::stop_token& cancellation) {
    return cancellation.stop_requested() || Steady::now() - start > QuillEncryptionManager::kFileTimeout;
}

}  // namespace

QuillEncryptionManager& QuillEncryptionManager::SetSecurityForEncription(std::string IV, std::string KEY,
                                                                         std::int32_t BlockSize, std::int32_t KeySize) {
    // The new cipher is built and checked apart from the member, so settings that make Init throw
    // leave the former cipher in place.
    AesEncDec cipher(std::move(IV), std::move(KEY), BlockSize, KeySize);
    cipher.Init();
    aesEncDec = std::move(cipher);
    return *this;
}

std::string QuillEncryptionManager::EncryptString(std::string_view data) const {
    if (!aesEncDec) throw engine::CryptoError("the encryption manager has no cipher");
    return aesEncDec->Encrypt(data);
}

std::string QuillEncryptionManager::DecryptString(std::string_view data) const {
    std::string error;
    auto text = TryDecryptString(data, error);
    // A failure gives an empty text, the same as a decrypted empty text, so callers that must tell
    // them apart use TryDecryptString. Empty input is not logged.
    if (!error.empty() && !data.empty()) engine::Log::Error("DecryptString failed with exception: " + error);
    return text;
}

std::string QuillEncryptionManager::TryDecryptString(std::string_view data, std::string& Error) const {
    Error.clear();
    if (data.empty()) {
        Error = "Data is nill";
        return {};
    }
    // A missing cipher is thrown inside the try so that it reaches the caller through Error, like
    // a failed decryption.
    try {
        if (!aesEncDec) throw engine::CryptoError("the encryption manager has no cipher");
        return aesEncDec->Decrypt(data);
    } catch (const std::exception& failure) {
        Error = failure.what();
        return {};
    }
}

std::string QuillEncryptionManager::WriteTextAsync(const std::filesystem::path& filePath, std::string_view text,
                                                   std::stop_token cancellation) const {
    auto start = Steady::now();
    try {
        auto bytes = ToUtf16(text);
        // The last point at which the write can be cancelled. There is no check after it, so a
        // file that has been written is not reported as cancelled.
        if (TimedOut(start, cancellation)) return "The operation was canceled.:Timeout";
        engine::AtomicFile::Write(filePath, bytes);
        return {};
    } catch (const std::exception& failure) {
        // The suffix is added to whatever failure was caught, so the text before it tells the
        // cause.
        return std::string(failure.what()) + ":Timeout";
    }
}

std::pair<std::string, std::string> QuillEncryptionManager::ReadTextAsync(const std::filesystem::path& filePath,
                                                                          std::stop_token cancellation) const {
    auto start = Steady::now();
    try {
        auto bytes = engine::AtomicFile::Read(filePath);
        // Checked after the read, so a read that took too long has its bytes dropped.
        if (TimedOut(start, cancellation)) return {{}, "The operation was canceled."};
        return {FromUtf16(bytes), {}};
    } catch (const std::exception& failure) {
        return {{}, failure.what()};
    }
}

std::pair<std::string, std::string> QuillEncryptionManager::ReadByteAsync(const std::filesystem::path& filePath,
                                                                          std::stop_token cancellation) const {
    // The result is decoded text, as from ReadTextAsync, and not the file's raw bytes.
    return ReadTextAsync(filePath, std::move(cancellation));
}

std::filesystem::path QuillEncryptionManager::FilePath(std::string_view fileName) {
    return engine::DataFolder::Shared().File(std::string(fileName) + ".text");
}

void QuillEncryptionManager::FileWriteAsync(std::string_view fileName, std::string_view text,
                                            WriteAction action) const {
    std::string error;
    try {
        // FilePath is called inside the try, so a failure to form the path also reaches the
        // action.
        error = WriteTextAsync(FilePath(fileName), text);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (action) action(error.empty(), error);
}

void QuillEncryptionManager::FileWriteSecureAsync(std::string_view fileName, std::string_view text,
                                                  WriteAction action) const {
    // The text is encrypted before FileWriteAsync is entered, so a missing cipher throws to the
    // caller and the action is not called.
    FileWriteAsync(fileName, EncryptString(text), std::move(action));
}

void QuillEncryptionManager::FileReadAsync(std::string_view fileName, ReadAction action) const {
    std::filesystem::path path;
    try {
        path = FilePath(fileName);
    } catch (const std::exception& failure) {
        if (action) action(false, failure.what(), false, {});
        return;
    }
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        // A missing file is a success with exists false, which lets a first run be told from a
        // failed read.
        if (action) action(true, {}, false, {});
        return;
    }
    auto [text, error] = ReadTextAsync(path);
    if (!action) return;
    if (!error.empty()) {
        // Here exists stays true, since the file was found and only reading it failed.
        action(false, error, true, {});
    } else {
        action(true, {}, true, text);
    }
}

void QuillEncryptionManager::FileReadSecureAsync(std::string_view fileName, ReadAction action) const {
    FileReadAsync(fileName,
                  [this, action](bool success, const std::string& error, bool exists, const std::string& text) {
                      if (!action) return;
                      // A failed read or a missing file has no text to decrypt, so the result is
                      // passed on unchanged.
                      if (!success || !exists) {
                          action(success, error, exists, text);
                          return;
                      }
                      std::string decryptError;
                      auto plain = TryDecryptString(text, decryptError);
                      if (!decryptError.empty()) {
                          // An existing but empty file also ends here, because TryDecryptString
                          // treats empty input as an error.
                          action(false, decryptError, true, {});
                      } else {
                          action(true, {}, true, plain);
                      }
                  });
}

}  // namespace Quillon::AesEncryptor
