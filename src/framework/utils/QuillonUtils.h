#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace Quillon::AesEncryptor {
class QuillEncryptionManager;
}

namespace Quillon {

// The display texts of an enumeration's rows, for GetEnumString. An enumeration that has them specialises
// this with a static Table() of {row name, display text} pairs.
template <class T>
struct EnumDisplayTexts;

// Helpers that every part of the game uses: the shared encryption manager, logging, epoch seconds and
// dates, remaining-time texts, rounding, number parsing, colours from 0-255 components, network
// reachability, delayed calls, enumeration display texts and two shuffles. "Now" is the engine's device
// clock, so tests can set it.
class QuillonUtils {
public:
    QuillonUtils() = delete;

    static inline std::shared_ptr<AesEncryptor::QuillEncryptionManager> encryptionManager;

    // Builds the encryption manager from the security settings (IV, KEY and their sizes in bits), keeps it
    // here and hands it to the preferences. Throws engine::CryptoError for settings AES cannot use.
    static void InitUtilityManager(std::string IV, std::string KEY, std::int32_t IV_SIZE, std::int32_t KEY_SIZE);
    // The same from the project's asset manager (its assetSecurity holds the four settings).
    template <class ProjectAssetManager>
    static void InitUtilityManager(const ProjectAssetManager& manager) {
        const auto& security = manager.assetSecurity;
        InitUtilityManager(security.IV, security.KEY, security.IV_SIZE, security.KEY_SIZE);
    }

    // Information, in every build; warnings and errors as warnings. All go to the engine log, which
    // start-up leaves on only in the development build.
    template <class T>
    static void Log(const T& message) {
        engine::Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        engine::Log::Warning(fmt::format("{}", message));
    }
    template <class T>
    static void LogError(const T& message) {
        engine::Log::Warning(fmt::format("{}", message));
    }

    // The text itself when shorter than `length`, else its first `length` characters.
    static std::string ShortenString(std::string_view text, int length);

    static engine::Color ColorRGB(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
    static engine::Color ColorRGBA(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }

    // 14 gives 10, 15 gives 20, -17 gives -10.
    static int RoundToNearestTen(int n);
    // Up to the next multiple of 100 (101 gives 200); the remainder keeps the sign, so -150 gives 0.
    static int RoundToUpwardsHundered(int n);

    // 1 over mobile data, 0 over a local network, -1 when the internet cannot be reached. On the desktop
    // every connection counts as a local network.
    static int NetworkTypeConnection();
    static bool IsNetworkAvailable();

    // Calls `callBack` once after `seconds` of scaled game time, in a later frame on the main thread,
    // unless `owner` is destroyed first. Nothing else cancels it; it returns at once.
    static void DelayedCallback(engine::Ref<engine::Trackable> owner, double seconds, std::function<void()> callBack) {
        engine::Delay(std::move(owner), static_cast<float>(seconds), std::move(callBack));
    }
    template <class T>
    static void DelayedCallback(engine::Ref<engine::Trackable> owner, double seconds, std::function<void(T)> callBack,
                                T value) {
        DelayedCallback(std::move(owner), seconds,
                        [callBack = std::move(callBack), value = std::move(value)] { callBack(value); });
    }
    template <class T1, class T2>
    static void DelayedCallback(engine::Ref<engine::Trackable> owner, float seconds,
                                std::function<void(T1, T2)> callBack, T1 value1, T2 value2) {
        DelayedCallback(std::move(owner), seconds,
                        [callBack = std::move(callBack), value1 = std::move(value1), value2 = std::move(value2)] {
                            callBack(value1, value2);
                        });
    }
    // The same delay as a routine, for a caller that wants to await it or hold it; it runs once started.
    static engine::Routine Delayed_Callback(double seconds, std::function<void()> callBack);

    // 1970-01-01 00:00:00 plus the seconds, without a time zone.
    static engine::DateTime GetTimeAsDateTime(std::int64_t seconds);
    // The text as decimal seconds; text that is not a number counts as 0.
    static engine::DateTime GetTimeAsDateTime(std::string_view seconds);
    // Seconds since 1970-01-01 00:00:00 UTC on the device clock, 64-bit so that they last past 2038.
    static std::int64_t GetEpochTime();
    // Seconds from 1970-01-01 00:00:00 to the date-time, read as it stands whatever zone it was taken in.
    static std::int64_t GetEpochTime(const engine::DateTime& dateTime);

    // "1d 2h" from a day, else "2h 3m" from an hour, else "1m 5s"; lower units are dropped, and a negative
    // span shows as "0m 0s".
    static std::string GetFormattedSeconds(std::int64_t seconds);
    // Minutes, with fraction, until the next local time at `hour`:00:00 (tomorrow once that hour has begun).
    static double GetMinutesTillHour(int hour);

    // Removes every "," and reads the rest as a whole number (the coin counter's own text); 0 for other text.
    static int ParseToInt(std::string_view text);

    // The display text declared for the row of that name; the name itself when it has none.
    template <class T>
    static std::string GetEnumString(std::string_view name) {
        for (const auto& [row, text] : EnumDisplayTexts<T>::Table())
            if (row == name) return std::string(text);
        return std::string(name);
    }

    // The elements in a random order; the given list ends empty.
    template <class T>
    static std::vector<T> RandomizeList(std::vector<T>& list) {
        engine::Random random(engine::Random::Shared().Next());
        std::vector<T> result;
        result.reserve(list.size());
        while (!list.empty()) {
            int index = random.Range(0, static_cast<int>(list.size()));
            result.push_back(std::move(list[index]));
            list.erase(list.begin() + index);
        }
        return result;
    }

    // A random cyclic order in place: every element of two or more ends at another place.
    template <class T>
    static std::vector<T>& ShuffleArray(std::vector<T>& arr) {
        for (int i = static_cast<int>(arr.size()) - 1; i >= 1; --i) {
            int j = engine::Random::Shared().Range(0, i);
            std::swap(arr[i], arr[j]);
        }
        return arr;
    }
};

}  // namespace Quillon
