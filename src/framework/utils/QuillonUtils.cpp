/*
 * Implements the non-template helpers, mostly as short calculations or thin calls into the engine.
 * InitUtilityManager is the one that changes shared state: the manager it builds is kept here and
 * handed to the preferences. The current time comes from the device clock, whereas TimerCountdown
 * uses the tamper-resistant one, so the two can differ.
 */
#include "framework/utils/QuillonUtils.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "engine/storage/Clock.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/security/QuillEncryptionManager.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon {

void QuillonUtils::InitUtilityManager(std::string IV, std::string KEY, std::int32_t IV_SIZE, std::int32_t KEY_SIZE) {
    auto manager = std::make_shared<AesEncryptor::QuillEncryptionManager>();
    // Done before the manager is shared: if the settings are refused with an exception,
    // encryptionManager and the preferences keep what they had.
    manager->SetSecurityForEncription(std::move(IV), std::move(KEY), IV_SIZE, KEY_SIZE);
    encryptionManager = manager;
    PlayerPrefWrapper::InitSecurePlayerPrefs(manager);
}

std::string QuillonUtils::ShortenString(std::string_view text, int length) {
    if (length < 0) return std::string(text);
    // Counted in UTF-8 characters, so that a cut never leaves half of one on screen.
    std::size_t end = 0;
    for (int kept = 0; end < text.size(); ++end) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the loop stops at the first byte
        // of the character after the last one kept. With length 2, "aéb" is cut at byte 3, behind
        // both bytes of the "é".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && kept++ == length) break;
    }
    return std::string(text.substr(0, end));
}

int QuillonUtils::RoundToNearestTen(int n) {
    int r = n % 10;
    if (r == 0) return n;
    return r < 5 ? n - r : n - r + 10;
}

int QuillonUtils::RoundToUpwardsHundered(int n) {
    if (n % 100 == 0) return n;
    return n - n % 100 + 100;
}

int QuillonUtils::NetworkTypeConnection() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return -1;
    bool connected = false;
    for (auto* it = interfaces; it; it = it->ifa_next) {
        // An entry may have no address, so ifa_addr can be null. Loopback is left out because it
        // runs without any network.
        if (it->ifa_addr && (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING) &&
            !(it->ifa_flags & IFF_LOOPBACK))
            connected = true;
    }
    freeifaddrs(interfaces);
    return connected ? 0 : -1;
}

bool QuillonUtils::IsNetworkAvailable() {
    return NetworkTypeConnection() >= 0;
}

// Both parameters are taken by value, so the coroutine holds its own callback while it waits and
// does not depend on the caller's.
engine::Routine QuillonUtils::Delayed_Callback(double seconds, std::function<void()> callBack) {
    engine::WaitForSeconds wait{static_cast<float>(seconds)};
    co_await wait;
    callBack();
}

engine::DateTime QuillonUtils::GetTimeAsDateTime(std::int64_t seconds) {
    return engine::DateTime::FromEpoch(seconds);
}

engine::DateTime QuillonUtils::GetTimeAsDateTime(std::string_view seconds) {
    return GetTimeAsDateTime(StringExtensions::ToLong(seconds, 0));
}

std::int64_t QuillonUtils::GetEpochTime() {
    return engine::Clock::Now();
}

std::int64_t QuillonUtils::GetEpochTime(const engine::DateTime& dateTime) {
    return dateTime.ToEpoch();
}

std::string QuillonUtils::GetFormattedSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    auto days = seconds / 86400;
    auto hours = seconds / 3600 % 24;
    auto minutes = seconds / 60 % 60;
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (hours > 0) return fmt::format("{}h {}m", hours, minutes);
    return fmt::format("{}m {}s", minutes, seconds % 60);
}

double QuillonUtils::GetMinutesTillHour(int hour) {
    auto now = engine::Clock::LocalNow();
    auto target = now.Date();
    target.hour = hour;
    // At 08:30:00, hour 9 gives 30 minutes; at 09:00:00 exactly it gives tomorrow's, 1440 minutes
    // away.
    if (now.hour >= hour) target = target.AddDays(1);
    return static_cast<double>(target.ToEpoch() - now.ToEpoch()) / 60.0;
}

int QuillonUtils::ParseToInt(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    // Commas go wherever they stand, so "1,250" is read as 1250.
    for (char c : text)
        if (c != ',') digits.push_back(c);
    return StringExtensions::ToInt(digits, 0);
}

}  // namespace Quillon
