#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/DateTime.h"
#include "framework/timers/TimerData.h"

namespace Quillon {

// The rules of a persisted countdown, which the timer components run: one end instant kept in an
// encrypted preference under the timer's key and measured on the tamper-resistant clock.
//
// The stored form is the decimal text of the date-time's 64-bit binary form: the instant's UTC tick count
// (100 ns since 0001-01-01) with the local-time flag in the top bit. "0", a missing key and a text that
// does not decrypt all mean that nothing is stored.
//
// Several components may show one timer under one key. So an end is stored as soon as it is computed, and
// a countdown never writes its end over one that another stored since it read it, nor restarts a period
// that another has already restarted: it takes the other's end instead.
class TimerCountdown {
public:
    using Milliseconds = std::chrono::milliseconds;

    std::string timeStampKey;
    double timeLastInSeconds = 0;
    std::int64_t timerEndTimestamp = 0;  // epoch milliseconds on the tamper-resistant clock
    Milliseconds remainingTime{0};

    // Now on the tamper-resistant clock, in epoch milliseconds.
    static std::int64_t Now();

    // The end under the key, or now plus the length when nothing is stored, which is then stored at once.
    void LoadStoredTimeStamp();
    // Stores the end; the countdown now knows the stored value as its own.
    void WriteTimestamp(std::int64_t endMilliseconds);
    // Stores this countdown's end, unless another wrote the key since this one read it: then its end is
    // taken instead. A countdown that has neither loaded nor stored an end writes nothing. Answers whether
    // this countdown wrote.
    bool WriteUnlessChanged();
    // When another countdown on the key has stored a later end since this one read it, takes that end
    // and answers true: the period has already been restarted.
    bool AdoptRestartElsewhere();
    // End minus now, as of this call; kept in remainingTime.
    Milliseconds Tick();

    // The stored end instant under a key, or nothing.
    static std::optional<std::int64_t> ReadTimestamp(std::string_view key);
    static std::string ToBinaryText(std::int64_t epochMilliseconds);
    static std::optional<std::int64_t> FromBinaryText(std::string_view text);

    // Seconds from now until the definition's next weekday and time of day: today when that time is still
    // ahead, a week on when it is today and has passed.
    static double CalculateTimeLastForFixedDay(const TimerData& data, const engine::DateTime& localNow);
    // Seconds since midnight of an "HH:mm:ss" text, or nothing for any other text.
    static std::optional<int> ParseTimeOfDay(std::string_view text);

    // "2d 5h" from a day, "5h 3m" from an hour, else "4m 9s"; a negative span shows as "0m 0s".
    static std::string FormatTime(Milliseconds span);
    // "4m 9s" below an hour, else whole hours, minutes and seconds as "26:5:9"; negative as "0m 0s".
    static std::string FormatTimeHours(Milliseconds span);

private:
    // The stored text this countdown last read or wrote.
    std::string seenText_;
    bool seen_ = false;
};

}  // namespace Quillon
