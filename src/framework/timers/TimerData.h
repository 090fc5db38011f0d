#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The persisted countdowns. A row's name is also the key of an InitializableTimerHandler's end instant.
enum class TimerType : int {
    LumoPass = 0,
    GoldenTileReward = 1,
    LuckyBonus = 2,
    FortunePath = 3,
    KoiFishEvent = 4,
    KoiFishRace = 5,
    RewardMultiplier = 6,
    TimedEventEndTimer = 7,
    TimedEventStartTimer = 8,
    TimedEventHalted = 9,
};

std::string_view TimerTypeName(TimerType type);
std::optional<TimerType> TimerTypeFromName(std::string_view name);

// How a countdown's length is found: a fixed number of seconds, or until a weekday and time of day.
enum class ResetTimeType : int { TimeInSecond = 0, FixedDay = 1 };

// One timer's definition, as the designers set it.
struct TimerData {
    ResetTimeType resetTimeType = ResetTimeType::TimeInSecond;
    TimerType timerType = TimerType::LumoPass;
    std::string timeStampKey;  // the secure preference that holds the end instant
    bool repeatAfterEnd = false;
    double timeInSeconds = 0;  // TimeInSecond
    int week = 0;              // FixedDay: 0 Sunday to 6 Saturday
    std::string time;          // FixedDay: "HH:mm:ss"
};

// The timer-definition table, content/timers.json.
struct TimerListData {
    std::vector<TimerData> TimerList;

    // The first definition of that type, or nothing.
    const TimerData* GetTimerData(TimerType timerType) const;

    // Reads the table. Throws engine::JsonError naming the field of a fault: an unknown timer or reset type,
    // a weekday outside 0 to 6, or a time of day that is not "HH:mm:ss".
    static TimerListData FromJson(std::string_view text);
    static TimerListData Load(const std::filesystem::path& file);
};

}  // namespace Quillon
