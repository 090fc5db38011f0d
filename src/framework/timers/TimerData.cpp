/*
 * Converts the JSON timer table into TimerData rows and rejects the whole table at the first
 * faulty row. Load reads the file and passes its text to FromJson, which finds types through
 * kTimerNames and checks times with TimerCountdown::ParseTimeOfDay. Error messages grow on the way
 * out: FromJson names the row and field, and Load puts the file path in front.
 */
#include "framework/timers/TimerData.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/storage/JsonValue.h"
#include "framework/timers/TimerCountdown.h"

namespace Quillon {

namespace {

// Indexed by the enumerator's value, so the order must follow TimerType: "KoiFishRace" stands at
// index 5, its value. A new timer needs its name here and a larger array size.
constexpr std::array<std::string_view, 10> kTimerNames = {
    "LumoPass",    "GoldenTileReward", "LuckyBonus",         "FortunePath",          "KoiFishEvent",
    "KoiFishRace", "RewardMultiplier", "TimedEventEndTimer", "TimedEventStartTimer", "TimedEventHalted"};

}  // namespace

std::string_view TimerTypeName(TimerType type) {
    // A negative value becomes a huge index in this cast, so the single upper bound covers both
    // ends; out of range gives an empty name.
    auto index = static_cast<std::size_t>(type);
    return index < kTimerNames.size() ? kTimerNames[index] : std::string_view();
}

std::optional<TimerType> TimerTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTimerNames.size(); ++i)
        if (kTimerNames[i] == name) return static_cast<TimerType>(i);
    return std::nullopt;
}

const TimerData* TimerListData::GetTimerData(TimerType timerType) const {
    // The result points into TimerList, so it is valid only until the list is changed or
    // destroyed.
    for (const auto& data : TimerList)
        if (data.timerType == timerType) return &data;
    return nullptr;
}

TimerListData TimerListData::FromJson(std::string_view text) {
    auto json = engine::JsonValue::Parse(text);
    auto list = json.Ref().Find("TimerList");
    if (!list || list->GetType() != engine::JsonRef::Type::Array) throw engine::JsonError("TimerList: expected a list");
    TimerListData result;
    for (std::size_t i = 0; i < list->Size(); ++i) {
        auto entry = (*list)[i];
        auto where = fmt::format("TimerList[{}]", i);
        // A missing field takes the fallback, but a present one of another type is an error and
        // never falls back.
        auto text = [&](std::string_view field, std::string_view fallback) -> std::string {
            auto member = entry.Find(field);
            if (!member) return std::string(fallback);
            if (member->GetType() != engine::JsonRef::Type::String) {
                throw engine::JsonError(
                    fmt::format("{}.{}: expected a text, found {}", where, field, member->TypeName()));
            }
            return member->AsString();
        };
        TimerData data;
        // The empty fallback matches no timer name, so a row without timerType fails in the lookup
        // below.
        auto type = text("timerType", "");
        auto timerType = TimerTypeFromName(type);
        if (!timerType) throw engine::JsonError(fmt::format("{}.timerType: no timer is called \"{}\"", where, type));
        data.timerType = *timerType;
        auto reset = text("resetTimeType", "TimeInSecond");
        if (reset == "TimeInSecond") {
            data.resetTimeType = ResetTimeType::TimeInSecond;
        } else if (reset == "FixedDay") {
            data.resetTimeType = ResetTimeType::FixedDay;
        } else {
            throw engine::JsonError(fmt::format("{}.resetTimeType: expected TimeInSecond or FixedDay", where));
        }
        data.timeStampKey = text("timeStampKey", "");
        // This field, timeInSeconds and week are optional; when one is absent, the row keeps the
        // default from TimerData.
        if (auto repeat = entry.Find("repeatAfterEnd")) data.repeatAfterEnd = repeat->AsBool();
        if (auto seconds = entry.Find("timeInSeconds")) data.timeInSeconds = seconds->AsDouble();
        if (auto week = entry.Find("week")) {
            auto day = week->AsInteger();
            if (!day || *day < 0 || *day > 6) throw engine::JsonError(where + ".week: expected a weekday from 0 to 6");
            data.week = static_cast<int>(*day);
        }
        data.time = text("time", "00:00:00");
        // Checked for TimeInSecond rows as well, which pass without a time because the fallback is
        // midnight. CalculateTimeLastForFixedDay can therefore rely on a valid text in loaded
        // rows.
        if (!TimerCountdown::ParseTimeOfDay(data.time)) {
            throw engine::JsonError(fmt::format("{}.time: expected HH:mm:ss, found \"{}\"", where, data.time));
        }
        result.TimerList.push_back(std::move(data));
    }
    return result;
}

TimerListData TimerListData::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::JsonError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return FromJson(text.str());
    } catch (const engine::JsonError& fault) {
        // Thrown anew rather than passed on, because FromJson does not know which file its text
        // came from.
        throw engine::JsonError(file.string() + ": " + fault.what());
    }
}

}  // namespace Quillon
