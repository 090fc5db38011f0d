/*
 * Turns a countdown's end instant into its stored text and back, and settles which end wins when
 * several countdowns share a key. Loading and writing remember the exact text in seenText_; later
 * calls compare the stored text with it, so a difference means that another countdown wrote in
 * between. Tick only subtracts the clock from timerEndTimestamp and does not read the preference
 * again. The weekday, parsing and formatting functions touch none of this state.
 */
#include "framework/timers/TimerCountdown.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/storage/Clock.h"
#include "engine/storage/Numbers.h"
#include "engine/storage/TamperResistantClock.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10000;
constexpr std::int64_t kEpochTicks = 621355968000000000;  // 1970-01-01 in ticks since 0001-01-01
// The top two bits hold the kind and the lower 62 the ticks; kMaxTicks is below 2^62, so the two
// never overlap.
constexpr std::uint64_t kKindMask = 0xC000000000000000ULL;
constexpr std::uint64_t kLocalKind = 0x8000000000000000ULL;
constexpr std::uint64_t kUtcKind = 0x4000000000000000ULL;
constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

std::string StoredText(std::string_view key) {
    return PlayerPrefWrapper::GetSecurePlayerPrefsString(key, "0");
}

}  // namespace

std::int64_t TimerCountdown::Now() {
    return engine::TamperResistantClock::Shared().NowMilliseconds();
}

std::string TimerCountdown::ToBinaryText(std::int64_t epochMilliseconds) {
    // Instant 0 gives exactly kEpochTicks. The flag is the sign bit, so stored ends are negative
    // decimal numbers. The tick count must be non-negative and below 2^62, or it would mix with
    // the kind bits.
    auto ticks = static_cast<std::uint64_t>(epochMilliseconds * kTicksPerMillisecond + kEpochTicks);
    return engine::Numbers::Format(static_cast<std::int64_t>(ticks | kLocalKind));
}

std::optional<std::int64_t> TimerCountdown::FromBinaryText(std::string_view text) {
    auto value = engine::Numbers::ParseInt64(text);
    if (!value || *value == 0) return std::nullopt;
    auto bits = static_cast<std::uint64_t>(*value);
    auto kind = bits & kKindMask;
    auto ticks = static_cast<std::int64_t>(bits & ~kKindMask);
    if (ticks > kMaxTicks) return std::nullopt;
    auto milliseconds = (ticks - kEpochTicks) / kTicksPerMillisecond;
    // Both flagged kinds already count from UTC and need no shift. An unflagged 13:00 on a device
    // with an offset of 3600 seconds becomes 12:00 UTC.
    if (kind == 0) {
        // No zone: a wall-clock time of this device.
        milliseconds -= std::int64_t{engine::Clock::UtcOffsetSeconds(milliseconds / 1000)} * 1000;
    } else if (kind != kLocalKind && kind != kUtcKind) {
        // Both kind bits are set, which is neither of the accepted flags.
        return std::nullopt;
    }
    return milliseconds;
}

std::optional<std::int64_t> TimerCountdown::ReadTimestamp(std::string_view key) {
    return FromBinaryText(StoredText(key));
}

void TimerCountdown::WriteTimestamp(std::int64_t endMilliseconds) {
    // A timer without a definition has no key to keep its end under.
    if (timeStampKey.empty()) return;
    seenText_ = ToBinaryText(endMilliseconds);
    seen_ = true;
    PlayerPrefWrapper::SetSecurePlayerPrefsStrings(timeStampKey, seenText_);
}

void TimerCountdown::LoadStoredTimeStamp() {
    auto text = timeStampKey.empty() ? std::string() : StoredText(timeStampKey);
    // An end that has already passed is accepted too, so Tick can then give a negative span. The
    // text is remembered exactly as read, because later checks compare texts, not instants.
    if (auto stored = FromBinaryText(text)) {
        timerEndTimestamp = *stored;
        seenText_ = text;
        seen_ = true;
        return;
    }
    // Rounded to whole milliseconds, so 1.5 seconds adds 1500. With an empty key WriteTimestamp
    // returns early, and the end lives in this object only.
    timerEndTimestamp = Now() + static_cast<std::int64_t>(std::llround(timeLastInSeconds * 1000));
    WriteTimestamp(timerEndTimestamp);
}

bool TimerCountdown::WriteUnlessChanged() {
    // Nothing has been loaded or started, so there is no end to keep.
    if (!seen_) return false;
    auto text = StoredText(timeStampKey);
    if (text != seenText_) {
        // Another countdown's text wins only if it holds a valid end. If the key was cleared or is
        // unreadable, this countdown's own end is written back below.
        if (auto stored = FromBinaryText(text)) {
            timerEndTimestamp = *stored;
            seenText_ = text;
            return false;
        }
    }
    WriteTimestamp(timerEndTimestamp);
    return true;
}

bool TimerCountdown::AdoptRestartElsewhere() {
    auto text = StoredText(timeStampKey);
    if (seen_ && text == seenText_) return false;
    auto stored = FromBinaryText(text);
    // A changed end that is not in the future is no restart. Answering false leaves the restart to
    // the caller, and this countdown's end and seenText_ stay as they were.
    if (!stored || *stored <= Now()) return false;
    timerEndTimestamp = *stored;
    seenText_ = text;
    seen_ = true;
    return true;
}

TimerCountdown::Milliseconds TimerCountdown::Tick() {
    remainingTime = Milliseconds(timerEndTimestamp - Now());
    return remainingTime;
}

std::optional<int> TimerCountdown::ParseTimeOfDay(std::string_view text) {
    // The length is tested first, so the fixed positions read here and below exist. "07:30:00"
    // gives 7 * 3600 + 30 * 60 = 27000.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    auto two = [&](std::size_t at) -> int {
        // The -1 for a non-digit is caught by the range check below. The cast is needed because
        // isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[at])) ||
            !std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return -1;
        return (text[at] - '0') * 10 + (text[at + 1] - '0');
    };
    int hour = two(0), minute = two(3), second = two(6);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

double TimerCountdown::CalculateTimeLastForFixedDay(const TimerData& data, const engine::DateTime& localNow) {
    int timeOfDay = ParseTimeOfDay(data.time).value_or(0);
    int nowOfDay = localNow.hour * 3600 + localNow.minute * 60 + localNow.second;
    int today = localNow.DayOfWeek();
    int daysAhead;
    // Only a time strictly past moves to next week; at the exact second the result is 0, which
    // TimerHandler turns into a full week.
    if (today == data.week && nowOfDay > timeOfDay) {
        daysAhead = 7;
    } else {
        daysAhead = data.week - today;
        if (daysAhead < 0) daysAhead += 7;
    }
    // Counted from local midnight. On weekday 3 at 10:00:00, a target of weekday 1 at 09:00:00 is
    // 1 - 3 + 7 = 5 days ahead: 432000 - 3600 = 428400 seconds.
    auto target = localNow.Date().AddDays(daysAhead).AddSeconds(timeOfDay);
    return static_cast<double>(target.ToEpoch() - localNow.ToEpoch());
}

std::string TimerCountdown::FormatTime(Milliseconds span) {
    if (span.count() < 0) return "0m 0s";
    auto seconds = span.count() / 1000;
    auto days = seconds / 86400;
    // Hours wrap at 24 because days are shown separately: 93784 seconds give "1d 2h", and the
    // remaining 3 minutes 4 seconds are dropped.
    auto hours = seconds / 3600 % 24;
    auto minutes = seconds / 60 % 60;
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (hours <= 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}h {}m", hours, minutes);
}

std::string TimerCountdown::FormatTimeHours(Milliseconds span) {
    if (span.count() < 0) return "0m 0s";
    auto seconds = span.count() / 1000;
    // Not wrapped at 24, since no days are shown: 93909 seconds give 26 hours, 5 minutes and 9
    // seconds.
    auto hours = seconds / 3600;
    auto minutes = seconds / 60 % 60;
    if (hours <= 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}:{}:{}", hours, minutes, seconds % 60);
}

}  // namespace Quillon
