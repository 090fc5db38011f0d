/*
 * Turns remote JSON texts into the switches and tables of the difficulty rules, and works out the
 * gear those tables give. Parsing is all or nothing: both FromJson functions fill a fresh object
 * through ReadBool and ReadTable and return it only when no member was refused, so a caller can
 * keep its old data on failure. The rule functions hold no state; tables, gear and attempt count
 * come in as arguments, and a gear outside the table passes through unchanged.
 */
#include "board/difficulty/DynamicDifficultyData.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace Quillon {

namespace {

using Json = nlohmann::json;

// Reads `name` into `out` when present; false when present with the wrong type.
bool ReadBool(const Json& object, const char* name, bool& out) {
    const auto found = object.find(name);
    // A missing member is no error: `out` keeps the value it came with. A JSON null counts as
    // present and is refused below.
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

bool ReadTable(const Json& object, const char* name, GearTable& out) {
    const auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_array() || found->size() != out.size()) return false;
    // Entries gather in a local table, so `out` is untouched when a later entry is refused.
    GearTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& value = (*found)[i];
        // A number written as 2.0 is a float to the parser and is refused.
        if (!value.is_number_integer()) return false;
        // Read 64 bits wide, so that a value such as 3000000000 is refused by the range check
        // instead of wrapping in the cast.
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return false;
        table[i] = static_cast<std::int32_t>(number);
    }
    out = table;
    return true;
}

std::optional<Json> ParseObject(std::string_view text) {
    // The last argument turns parser exceptions off: bad syntax or an empty text comes back as a
    // discarded value. Valid JSON that is not an object, such as [1, 2], is refused with it.
    auto json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

}  // namespace

// The four switches share one type and so do the five tables, so arguments in the wrong order
// still compile; keep to the order of the members.
DynamicDifficultyData::DynamicDifficultyData(bool firstSession, bool lastLife, bool unlimitedLife, bool attemptNumber,
                                             GearTable firstSessionData, GearTable lastLifeData,
                                             GearTable unlimitedLifeData, GearTable attemptNoData,
                                             GearTable attemptNoGearSwitchingData)
    : IsFirstSessionDynamicDiffOn(firstSession),
      IsLastLifeDynamicDiffOn(lastLife),
      IsUnlimitedLifeDynamicDiffOn(unlimitedLife),
      IsAttemptNumberDynamicDiffOn(attemptNumber),
      FirstSession_intented_diff_data(firstSessionData),
      LastLife_intented_diff_data(lastLifeData),
      UnlimitedLife_intented_diff_data(unlimitedLifeData),
      AttemptNo_data(attemptNoData),
      AttemptNo_gearSwitching_data(attemptNoGearSwitchingData) {}

// Lists the four switches only; the tables are left out.
std::string DynamicDifficultyData::ToString() const {
    return fmt::format(
        "IsFirstSessionDynamicDiffOn: {} IsLastLifeDynamicDiffOn: {} IsUnlimitedLifeDynamicDiffOn: {} "
        "IsAttemptNumberDynamicDiffOn: {}",
        IsFirstSessionDynamicDiffOn, IsLastLifeDynamicDiffOn, IsUnlimitedLifeDynamicDiffOn,
        IsAttemptNumberDynamicDiffOn);
}

std::optional<DynamicDifficultyData> DynamicDifficultyData::FromJson(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    // Starts from the built-in defaults, not from the values in use. A text holding only
    // IsLastLifeDynamicDiffOn as false gives that switch off and puts everything else at its
    // default.
    DynamicDifficultyData data;
    // The chain stops at the first refused member; the half-filled object is then dropped.
    const bool ok = ReadBool(*json, "IsFirstSessionDynamicDiffOn", data.IsFirstSessionDynamicDiffOn) &&
                    ReadBool(*json, "IsLastLifeDynamicDiffOn", data.IsLastLifeDynamicDiffOn) &&
                    ReadBool(*json, "IsUnlimitedLifeDynamicDiffOn", data.IsUnlimitedLifeDynamicDiffOn) &&
                    ReadBool(*json, "IsAttemptNumberDynamicDiffOn", data.IsAttemptNumberDynamicDiffOn) &&
                    ReadTable(*json, "FirstSession_intented_diff_data", data.FirstSession_intented_diff_data) &&
                    ReadTable(*json, "LastLife_intented_diff_data", data.LastLife_intented_diff_data) &&
                    ReadTable(*json, "UnlimitedLife_intented_diff_data", data.UnlimitedLife_intented_diff_data) &&
                    ReadTable(*json, "AttemptNo_data", data.AttemptNo_data) &&
                    ReadTable(*json, "AttemptNo_gearSwitching_data", data.AttemptNo_gearSwitching_data);
    if (!ok) return std::nullopt;
    return data;
}

std::optional<DynamicDifficultyAttemptNumber> DynamicDifficultyAttemptNumber::FromJson(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    // Here too a table the text lacks comes out as its default, not as the one fetched before.
    DynamicDifficultyAttemptNumber data;
    const bool ok =
        ReadTable(*json, "AttemptNo_data_IOS_PAYER", data.AttemptNo_data_IOS_PAYER) &&
        ReadTable(*json, "AttemptNo_data_IOS_NON_PAYER", data.AttemptNo_data_IOS_NON_PAYER) &&
        ReadTable(*json, "AttemptNo_data_ANDROID_PAYER", data.AttemptNo_data_ANDROID_PAYER) &&
        ReadTable(*json, "AttemptNo_data_ANDROID_NON_PAYER", data.AttemptNo_data_ANDROID_NON_PAYER) &&
        ReadTable(*json, "AttemptNo_gearSwitching_data_IOS_PAYER", data.AttemptNo_gearSwitching_data_IOS_PAYER) &&
        ReadTable(*json, "AttemptNo_gearSwitching_data_IOS_NON_PAYER",
                  data.AttemptNo_gearSwitching_data_IOS_NON_PAYER) &&
        ReadTable(*json, "AttemptNo_gearSwitching_data_ANDROID_PAYER",
                  data.AttemptNo_gearSwitching_data_ANDROID_PAYER) &&
        ReadTable(*json, "AttemptNo_gearSwitching_data_ANDROID_NON_PAYER",
                  data.AttemptNo_gearSwitching_data_ANDROID_NON_PAYER);
    if (!ok) return std::nullopt;
    return data;
}

// With the table {0, 1, 2, 2, 2}, gear 4 becomes 2 and gear 1 stays 1. A table may also raise a
// gear, and gear -1 comes back as -1.
std::int32_t DynamicDifficultyRules::MapGear(const GearTable& table, std::int32_t gear) {
    return gear >= 0 && gear < static_cast<std::int32_t>(table.size()) ? table[gear] : gear;
}

std::int32_t DynamicDifficultyRules::AttemptNumberGear(const GearTable& allowed, const GearTable& switching,
                                                       std::int32_t gear, std::int32_t attempts) {
    if (gear < 0 || gear >= static_cast<std::int32_t>(allowed.size())) return gear;
    // A negative entry turns the rule off for its gear. The limit itself still keeps the gear:
    // with an entry of 4, four attempts change nothing and the fifth does.
    if (allowed[gear] < 0 || allowed[gear] >= attempts) return gear;
    // Tries the longest run of gears first, so the lowest gear whose summed limits are used up
    // wins. With allowed {0, 6, 5, 4, 3} and gear 3, the sums for k = 0 to 3 are 15, 15, 9 and 4:
    // 6 attempts give switching[3], 10 give switching[2] and 16 give switching[0]. At k == gear
    // the sum is allowed[gear], already known to be below attempts, so the loop returns by then.
    for (std::int32_t k = 0; k <= gear; ++k) {
        // 64 bits hold the sum of five 32-bit entries without overflow.
        std::int64_t sum = 0;
        for (std::int32_t i = k; i <= gear; ++i)
            sum += allowed[i];
        if (sum < attempts) return switching[k];
    }
    return gear;
}

std::optional<std::int32_t> DynamicDifficultyRules::AttemptsOfRecord(std::string_view record) {
    // Splits at the first "_", so "1_2_3" leaves "2_3", which is refused below as not wholly a
    // number.
    const auto separator = record.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto digits = record.substr(separator + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the record: "12_", "12_3x" and a count too large for 32
    // bits all give nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

}  // namespace Quillon
